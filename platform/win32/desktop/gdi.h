#pragma once

#include <windows.h>

#include "platform/graphics.h"
#include "platform/win32/handle.h"

namespace quavface::win32 {

using OwnedBitmap = Handle<HBITMAP, DeleteObject>;
using OwnedBrush = Handle<HBRUSH, DeleteObject>;
using OwnedDc = Handle<HDC, DeleteDC>;
using OwnedFont = Handle<HFONT, DeleteObject>;
using OwnedIcon = Handle<HICON, DestroyIcon>;

inline RECT toRect(const PixelRect& area) {
    return {area.left, area.top, area.left + area.width, area.top + area.height};
}

inline PixelRect toPixelRect(const RECT& area) {
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

inline PixelSize clientSize(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    return {area.right, area.bottom};
}

COLORREF toColorRef(Color color);
void fillRect(HDC dc, const RECT& area, Color color);
/// Answers `WM_ERASEBKGND`, whose `wParam` is `dc`.
void eraseBackground(HWND window, WPARAM dc, Color color);

/// The screen's pixels per inch.
SIZE screenResolution();
/// OLE measures in hundredths of a millimetre.
PixelSize fromHimetric(SIZE size);
SIZE toHimetric(PixelSize size);

}  // namespace quavface::win32
