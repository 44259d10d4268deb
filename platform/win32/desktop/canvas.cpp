#include "platform/win32/desktop/canvas.h"

#include <windowsx.h>

#include <exception>
#include <new>
#include <string_view>

#include "platform/error.h"
#include "platform/scope_exit.h"
#include "platform/win32/debug_output.h"
#include "platform/win32/desktop/desktop_resources.h"

namespace quavface::win32 {
namespace {

constexpr UINT_PTR kRetry = 1;
constexpr UINT kRetryMs = 500;

/// Lives as long as `failure` does; it takes no memory, which may be what the paint lacked.
std::wstring_view reasonOf(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        return error.description();
    } catch (const std::bad_alloc&) {
        return L"Out of memory";
    } catch (...) {
        return {};
    }
}

}  // namespace

Canvas::~Canvas() {
    if (unpainted_) --resources()->unpaintedCanvases;
}

std::optional<LRESULT> Canvas::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
    case WM_TIMER: retry(wParam); break;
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
    HWND self = handle();
    const auto shared = resources();
    const auto alive = lifetime();
    const PixelSize size = clientSize(self);
    if (size.width == 0 || size.height == 0) return;
    try {
        BufferedPainter& painter = shared->painter;
        painter.begin(screen, size);
        const ScopeExit end([&] { painter.end(); });
        events_.paint(painter, size);
        painter.copyTo(screen, size);
    } catch (...) {
        // The paint may have destroyed the canvas.
        if (!alive.expired()) failed(std::current_exception());
        return;
    }
    if (!alive.expired() && std::exchange(unpainted_, false)) --shared->unpaintedCanvases;
}

// Not at once: a window that is invalid is painted before any timer ticks, the master timer too, so a paint
// that fails again and again would stop the application.
void Canvas::failed(const std::exception_ptr& failure) noexcept {
    // Without a timer left it waits for its next change.
    SetTimer(handle(), kRetry, kRetryMs, nullptr);
    if (std::exchange(unpainted_, true)) return;
    if (resources()->unpaintedCanvases++ == 0) {
        debugLine(L"quavface: a canvas could not be painted, and is tried again until it can: ",
                  reasonOf(failure));
    }
}

void Canvas::retry(WPARAM timer) {
    if (timer != kRetry) return;
    KillTimer(handle(), kRetry);
    InvalidateRect(handle(), nullptr, FALSE);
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
