#include "platform/win32/desktop/buffered_painter.h"

#include <algorithm>

#include "platform/error.h"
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

BufferedPainter::BufferedPainter(FontCache& fonts, const WindowClass& windowClass)
    : fonts_(fonts), largeUnused_(windowClass, [this] { dropLarge(); }) {}

void BufferedPainter::begin(PixelSize size) {
    if (!dc_) {
        dc_.reset(CreateCompatibleDC(nullptr));
        SetBkMode(dc_.get(), TRANSPARENT);
        SetStretchBltMode(dc_.get(), HALFTONE);
    }
    // Decided on this canvas alone: a wide row and a tall key make no large one together.
    select(static_cast<long>(size.width) * size.height <= kSmallPixels ? small_ : large_, size);
}

void BufferedPainter::select(Bitmap& bitmap, PixelSize size) {
    if (fits(size, bitmap.capacity)) {
        if (selected_ != &bitmap) SelectObject(dc_.get(), bitmap.handle.get());
        selected_ = &bitmap;
        return;
    }
    const PixelSize capacity{std::max(size.width, bitmap.capacity.width),
                             std::max(size.height, bitmap.capacity.height)};
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = capacity.width,
                                          .biHeight = -capacity.height,
                                          .biPlanes = 1,
                                          .biBitCount = 32}};
    void* pixels = nullptr;
    OwnedBitmap grown(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!grown) throw Error(Fault::OutOfMemory);
    const HGDIOBJ former = SelectObject(dc_.get(), grown.get());
    if (!emptyBitmap_) emptyBitmap_ = former;
    bitmap = {std::move(grown), capacity};
    selected_ = &bitmap;
}

void BufferedPainter::copyTo(HDC screen, PixelSize size) const {
    BitBlt(screen, 0, 0, size.width, size.height, dc_.get(), 0, 0, SRCCOPY);
}

void BufferedPainter::end() {
    if (selected_ == &large_ && !largeUnused_.arm(kLargeKeptMs)) dropLarge();
}

void BufferedPainter::dropLarge() {
    // A bitmap that is selected into a context cannot be deleted.
    if (selected_ == &large_) {
        SelectObject(dc_.get(), emptyBitmap_);
        selected_ = nullptr;
    }
    large_ = {};
}

void BufferedPainter::fill(const PixelRect& area, Color color) {
    if (area.width > 0 && area.height > 0) fillRect(dc_.get(), toRect(area), color);
}

void BufferedPainter::drawText(const PixelRect& area, std::wstring_view text, const Font& font, Color color,
                               TextLayout layout) {
    if (text.empty() || area.width <= 0 || area.height <= 0) return;
    select(font);
    SetTextColor(dc_.get(), toColorRef(color));
    const auto length = static_cast<int>(text.size());
    const UINT format = formatOf(layout);
    RECT bounds = toRect(area);
    IntersectClipRect(dc_.get(), bounds.left, bounds.top, bounds.right, bounds.bottom);
    if (layout != TextLayout::Line) {
        RECT needed = bounds;
        const int height = DrawTextW(dc_.get(), text.data(), length, &needed, format | DT_CALCRECT);
        if (layout == TextLayout::Centred) bounds.top += std::max(-kLeading, (area.height - height) / 2);
        // A last line that lacks a pixel of room is clipped; Windows would leave it out.
        bounds.bottom = bounds.top + height;
    }
    DrawTextW(dc_.get(), text.data(), length, &bounds, format | DT_NOCLIP);
    SelectClipRgn(dc_.get(), nullptr);
}

void BufferedPainter::drawPicture(const PixelRect& area, const Picture& picture) {
    if (area.width > 0 && area.height > 0) static_cast<const GdiPicture&>(picture).draw(dc_.get(), area);
}

void BufferedPainter::select(const Font& font) {
    SharedFont wanted = fonts_.get(font);
    if (wanted == font_) return;
    SelectObject(dc_.get(), wanted.get());
    font_ = std::move(wanted);
}

}  // namespace quavface::win32
