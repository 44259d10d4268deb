#include "platform/win32/desktop/canvas.h"

#include <windowsx.h>

#include "platform/scope_exit.h"
#include "platform/win32/desktop/desktop_resources.h"

namespace quavface::win32 {

std::optional<LRESULT> Canvas::onMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: paintInvalidArea(); break;
    case WM_SIZE: InvalidateRect(handle(), nullptr, FALSE); break;
    case WM_LBUTTONDOWN: press(MouseButton::Left, false); break;
    case WM_LBUTTONDBLCLK: press(MouseButton::Left, true); break;
    case WM_LBUTTONUP: release(MouseButton::Left, lParam); break;
    case WM_RBUTTONDOWN: press(MouseButton::Right, false); break;
    case WM_RBUTTONDBLCLK: press(MouseButton::Right, true); break;
    case WM_RBUTTONUP: release(MouseButton::Right, lParam); break;
    case WM_CAPTURECHANGED: losePress(); break;
    default: return std::nullopt;
    }
    return 0;
}

void Canvas::repaint(bool immediately) {
    HWND self = handle();
    // Being shown invalidates it.
    if (!IsWindowVisible(self)) return;
    if (!immediately) return resources()->repaints.add(self);
    HDC screen = GetDC(self);
    const ScopeExit release([&] { ReleaseDC(self, screen); });
    paint(screen);
}

void Canvas::paintInvalidArea() {
    HWND self = handle();
    PAINTSTRUCT request;
    HDC screen = BeginPaint(self, &request);
    const ScopeExit end([&] { EndPaint(self, &request); });
    if (!IsRectEmpty(&request.rcPaint)) paint(screen);
}

void Canvas::paint(HDC screen) {
    const auto shared = resources();
    const PixelSize size = clientSize(handle());
    if (size.width == 0 || size.height == 0) return;
    shared->painter.begin(size);
    events_.paint(shared->painter, size);
    shared->painter.copyTo(screen, size);
    shared->painter.end();
}

void Canvas::press(MouseButton button, bool second) {
    if (held_ && held_ != button) return;
    const auto alive = lifetime();
    if (!held_) SetCapture(handle());
    if (alive.expired()) return;
    held_ = button;
    events_.mouseDown({.button = button, .shift = shiftState(), .second = second});
}

void Canvas::release(MouseButton button, LPARAM position) {
    if (held_ != button) return;
    held_.reset();
    ReleaseCapture();
    const auto [width, height] = clientSize(handle());
    const RECT area{0, 0, width, height};
    const bool inside = PtInRect(&area, {GET_X_LPARAM(position), GET_Y_LPARAM(position)});
    // Windows leaves the mouse with a window that was hidden during the press.
    events_.mouseUp({.button = button, .shift = shiftState(), .inside = inside && IsWindowVisible(handle())});
}

void Canvas::losePress() {
    if (const auto button = std::exchange(held_, std::nullopt)) {
        events_.mouseUp({.button = *button, .shift = shiftState(), .inside = false});
    }
}

}  // namespace quavface::win32
