#include "platform/win32/desktop/gdi.h"

namespace quavface::win32 {
namespace {

constexpr Color kSystemColorFlag = 0x80000000;
constexpr int kHimetricPerInch = 2540;

}  // namespace

COLORREF toColorRef(Color color) {
    return color & kSystemColorFlag ? GetSysColor(LOBYTE(color)) : color;
}

void fillRect(HDC dc, const RECT& area, Color color) {
    // An empty opaque text fills without a brush.
    SetBkColor(dc, toColorRef(color));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

void eraseBackground(HWND window, WPARAM dc, Color color) {
    const auto [width, height] = clientSize(window);
    fillRect(reinterpret_cast<HDC>(dc), {0, 0, width, height}, color);  // NOLINT(performance-no-int-to-ptr)
}

SIZE screenResolution() {
    // Windows keeps it constant for the life of a process.
    static const SIZE resolution = [] {
        const OwnedDc dc(CreateCompatibleDC(nullptr));
        return SIZE{GetDeviceCaps(dc.get(), LOGPIXELSX), GetDeviceCaps(dc.get(), LOGPIXELSY)};
    }();
    return resolution;
}

PixelSize fromHimetric(SIZE size) {
    const SIZE perInch = screenResolution();
    return {MulDiv(size.cx, perInch.cx, kHimetricPerInch), MulDiv(size.cy, perInch.cy, kHimetricPerInch)};
}

SIZE toHimetric(PixelSize size) {
    const SIZE perInch = screenResolution();
    return {MulDiv(size.width, kHimetricPerInch, perInch.cx),
            MulDiv(size.height, kHimetricPerInch, perInch.cy)};
}

}  // namespace quavface::win32
