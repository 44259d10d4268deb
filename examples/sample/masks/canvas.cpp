/*
 * Draws a mask in design units onto a bitmap in memory, then copies it to the screen in one step.
 * `Scale` turns design units into pixels for the window's size at the time it was built, and
 * `Canvas` passes its boxes and fonts through it. Nothing is visible until `show`, and `dim`
 * affects only what was drawn before it.
 */
#include "masks/canvas.h"

#include <algorithm>

namespace sample {
namespace {

// The stock brush must not be deleted. Its colour belongs to `dc`, so use the brush before asking
// for another colour.
HBRUSH brush(HDC dc, COLORREF color) {
    SetDCBrushColor(dc, color);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace

Scale::Scale(SIZE design, HWND window) : design_(design) {
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so right and bottom are its size.
    pixels_ = {client.right, client.bottom};
}

RECT Scale::rect(const Box& box) const {
    const auto x = [&](int units) { return MulDiv(units, pixels_.cx, design_.cx); };
    const auto y = [&](int units) { return MulDiv(units, pixels_.cy, design_.cy); };
    // Scales edges, not widths, so that neighbours meet. With 300 units over 400 pixels, a box at
    // 1 with width 1 ends at pixel 3, where the box at 2 begins; a scaled width would end it at 2.
    return {x(box.x), y(box.y), x(box.x + box.width), y(box.y + box.height)};
}

Gdi<HFONT> Scale::font(const TextStyle& style) const {
    // By the tighter direction, so that a text always fits.
    const RECT square = rect({0, 0, style.size, style.size});
    // A negative height asks for the height of the characters, without the internal leading.
    const LOGFONTW font{.lfHeight = -std::min(square.right, square.bottom),
                        .lfWeight = style.bold ? FW_BOLD : FW_NORMAL,
                        .lfCharSet = DEFAULT_CHARSET,
                        .lfQuality = ANTIALIASED_QUALITY,
                        .lfFaceName = L"Arial"};
    return Gdi<HFONT>(CreateFontIndirectW(&font));
}

// The bitmap is made from `screen`, since a new memory DC holds a monochrome one and would give a
// bitmap without colours.
Canvas::Canvas(HDC screen, const Scale& scale)
    : screen_(screen),
      scale_(scale),
      bitmap_(CreateCompatibleBitmap(screen, scale.pixels().cx, scale.pixels().cy)),
      dc_(CreateCompatibleDC(screen)) {
    SelectObject(dc_.get(), bitmap_.get());
    SetBkMode(dc_.get(), TRANSPARENT);
}

void Canvas::fill(const Box& box, COLORREF color) const {
    const RECT area = scale_.rect(box);
    FillRect(dc_.get(), &area, brush(dc_.get(), color));
}

void Canvas::panel(const Box& box, COLORREF color, COLORREF border) const {
    fill(box, color);
    const RECT area = scale_.rect(box);
    FrameRect(dc_.get(), &area, brush(dc_.get(), border));
}

void Canvas::text(const Box& box, const std::wstring& text, const TextStyle& style) const {
    RECT area = scale_.rect(box);
    const auto font = scale_.font(style);
    HGDIOBJ previous = SelectObject(dc_.get(), font.get());
    SetTextColor(dc_.get(), style.color);
    DrawTextW(dc_.get(), text.c_str(), -1, &area,
              style.align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP);
    // A font must not be deleted while selected, so the old one returns before `font` goes out of
    // scope.
    SelectObject(dc_.get(), previous);
}

void Canvas::bar(const Box& box, int percent, COLORREF color) const {
    fill(box, kLine);
    // Expects 0 to 100. Division rounds down: 33 percent of 240 units fills 79.
    fill({box.x, box.y, box.width * percent / 100, box.height}, color);
}

void Canvas::dim() const {
    const Gdi<HBITMAP> pixel(CreateCompatibleBitmap(screen_, 1, 1));
    const Gdi<HDC> shade(CreateCompatibleDC(screen_));
    SelectObject(shade.get(), pixel.get());
    SetPixel(shade.get(), 0, 0, kInk);
    // Stretches the one pixel over the whole bitmap at 110/255, about 43 percent: a red value of
    // 255 becomes about 158.
    GdiAlphaBlend(dc_.get(), 0, 0, scale_.pixels().cx, scale_.pixels().cy, shade.get(), 0, 0, 1, 1,
                  {.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = 110});
}

void Canvas::show() const {
    BitBlt(screen_, 0, 0, scale_.pixels().cx, scale_.pixels().cy, dc_.get(), 0, 0, SRCCOPY);
}

}  // namespace sample
