#include "platform/win32/desktop/buffered_painter.h"

#include <algorithm>

#include "platform/win32/debug_output.h"
#include "platform/win32/desktop/pictures.h"

namespace quavface::win32 {
namespace {

/// The blank rows above a line, which a text that is too tall may give up.
constexpr int kLeading = 2;

/// Enough for every key, label and box.
constexpr long kSmallPixels = 128L * 1024;
/// A large bitmap outlives its paint by this long, so that the paints of a change find it.
constexpr UINT kLargeKeptMs = 1000;

bool fits(PixelSize size, PixelSize capacity) {
    return size.width <= capacity.width && size.height <= capacity.height;
}

UINT formatOf(TextLayout layout) {
    // As in an edit field, a word too long for a line is broken, not cut off.
    constexpr UINT kWrapped = DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS;
    switch (layout) {
    case TextLayout::Line: return DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    case TextLayout::Centred: return kWrapped | DT_CENTER;
    case TextLayout::Paragraph: break;
    }
    return kWrapped;
}

}  // namespace

BitmapMaker& bitmapMaker() {
    static BitmapMaker maker;
    return maker;
}

BufferedPainter::BufferedPainter(FontCache& fonts, const WindowClass& windowClass)
    : fonts_(fonts), largeUnused_(windowClass, [this] { dropLarge(); }) {}

void BufferedPainter::begin(HDC screen, PixelSize size) {
    if (!dc_) {
        dc_.reset(CreateCompatibleDC(nullptr));
        if (dc_) {
            SetBkMode(dc_.get(), TRANSPARENT);
            SetStretchBltMode(dc_.get(), HALFTONE);
        }
    }
    // Decided on this canvas alone: a wide row and a tall key make no large one together.
    Bitmap& bitmap = static_cast<long>(size.width) * size.height <= kSmallPixels ? small_ : large_;
    if (dc_ && select(bitmap, size)) {
        target_ = dc_.get();
        return;
    }
    // It may flicker, but it shows what it should, and not what it showed before. Each paint tries again
    // for a bitmap.
    if (!std::exchange(bitmap.unmade, true)) {
        debugLine(L"quavface: canvases of ", size.width, L" x ", size.height,
                  L" pixels are painted without a buffer, for which there is no memory");
    }
    target_ = screen;
    screen_.backgroundMode = SetBkMode(screen, TRANSPARENT);
    screen_.stretchMode = SetStretchBltMode(screen, HALFTONE);
}

bool BufferedPainter::select(Bitmap& bitmap, PixelSize size) {
    if (fits(size, bitmap.capacity)) {
        if (selected_ != &bitmap) SelectObject(dc_.get(), bitmap.handle.get());
        selected_ = &bitmap;
        return true;
    }
    const PixelSize capacity{std::max(size.width, bitmap.capacity.width),
                             std::max(size.height, bitmap.capacity.height)};
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = capacity.width,
                                          .biHeight = -capacity.height,
                                          .biPlanes = 1,
                                          .biBitCount = 32}};
    void* pixels = nullptr;
    OwnedBitmap grown(bitmapMaker().create(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!grown) {
        // A large one that is too small holds memory that is wanted.
        if (&bitmap == &large_) dropLarge();
        return false;
    }
    const HGDIOBJ former = SelectObject(dc_.get(), grown.get());
    if (!emptyBitmap_) emptyBitmap_ = former;
    bitmap.handle = std::move(grown);
    bitmap.capacity = capacity;
    bitmap.unmade = false;
    selected_ = &bitmap;
    return true;
}

void BufferedPainter::copyTo(HDC screen, PixelSize size) const {
    if (target_ == dc_.get()) BitBlt(screen, 0, 0, size.width, size.height, dc_.get(), 0, 0, SRCCOPY);
}

void BufferedPainter::end() {
    if (target_ == dc_.get()) {
        if (selected_ == &large_ && !largeUnused_.arm(kLargeKeptMs)) dropLarge();
    } else {
        // The context is the canvas's own, kept from paint to paint, and a font that is selected in it
        // could not be deleted.
        if (screen_.font) SelectObject(target_, screen_.font);
        SetStretchBltMode(target_, screen_.stretchMode);
        SetBkMode(target_, screen_.backgroundMode);
        screen_ = {};
    }
    target_ = nullptr;
}

void BufferedPainter::dropLarge() {
    // A bitmap that is selected into a context cannot be deleted.
    if (selected_ == &large_) {
        SelectObject(dc_.get(), emptyBitmap_);
        selected_ = nullptr;
    }
    large_.handle.reset();
    large_.capacity = {};
}

void BufferedPainter::fill(const PixelRect& area, Color color) {
    if (area.width > 0 && area.height > 0) fillRect(target_, toRect(area), color);
}

void BufferedPainter::drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                               TextLayout layout) {
    if (text.empty() || area.width <= 0 || area.height <= 0) return;
    select(font);
    SetTextColor(target_, toColorRef(color));
    const auto length = static_cast<int>(text.size());
    const UINT format = formatOf(layout);
    RECT bounds = toRect(area);
    IntersectClipRect(target_, bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (layout != TextLayout::Line) {
        RECT needed = bounds;
        const int height = DrawTextW(target_, text.data(), length, &needed, format | DT_CALCRECT);
        if (layout == TextLayout::Centred) bounds.top += std::max(-kLeading, (area.height - height) / 2);
        // A last line that lacks a pixel of room is clipped; Windows would leave it out.
        bounds.bottom = bounds.top + height;
    }
    DrawTextW(target_, text.data(), length, &bounds, format | DT_NOCLIP);
    SelectClipRgn(target_, nullptr);
}

void BufferedPainter::drawPicture(const PixelRect& area, const Picture& picture) {
    if (area.width > 0 && area.height > 0) static_cast<const GdiPicture&>(picture).draw(target_, area);
}

void BufferedPainter::select(const Font& font) {
    SharedFont wanted = fonts_.get(font);
    const bool onScreen = target_ != dc_.get();
    SharedFont& selected = onScreen ? screen_.ours : font_;
    if (wanted == selected) return;
    const HGDIOBJ former = SelectObject(target_, wanted.get());
    if (onScreen && !screen_.font) screen_.font = former;
    selected = std::move(wanted);
}

}  // namespace quavface::win32
