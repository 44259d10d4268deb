#include "platform/win32/desktop/occupant_guard.h"

#include "platform/win32/com_error.h"
#include "platform/win32/desktop/native_widget.h"

namespace quavface::win32 {
namespace {

/// The window's own procedure.
constexpr const wchar_t* kProperty = L"quavface.GuardedProcedure";

template <bool kUnicode>
LRESULT CALLBACK guardedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto own = reinterpret_cast<WNDPROC>(GetPropW(window, kProperty));
    if (message == WM_NCDESTROY) RemovePropW(window, kProperty);
    std::vector<ComPtr<IUnknown>> held;
    boundary([&] { held = occupantsAround(window); });
    return (kUnicode ? CallWindowProcW : CallWindowProcA)(own, window, message, wParam, lParam);
}

/// An ANSI window has to stay one: its children choose the form of their notifications by that.
template <bool kUnicode>
void guard(HWND window) {
    const LONG_PTR own = (kUnicode ? GetWindowLongPtrW : GetWindowLongPtrA)(window, GWLP_WNDPROC);
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (!SetPropW(window, kProperty, reinterpret_cast<HANDLE>(own))) return;
    const auto guarded = reinterpret_cast<LONG_PTR>(guardedProcedure<kUnicode>);
    (kUnicode ? SetWindowLongPtrW : SetWindowLongPtrA)(window, GWLP_WNDPROC, guarded);
}

BOOL CALLBACK guardOnce(HWND window, LPARAM) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && !GetPropW(window, kProperty)) {
        IsWindowUnicode(window) ? guard<true>(window) : guard<false>(window);
    }
    return TRUE;
}

}  // namespace

std::vector<ComPtr<IUnknown>> occupantsAround(HWND window) {
    std::vector<ComPtr<IUnknown>> controls;
    for (HWND widget : NativeWidget::enclosing(window)) {
        if (auto control = NativeWidget::from(widget)->occupant()) controls.push_back(std::move(control));
    }
    return controls;
}

void guardWindowsIn(HWND host) {
    EnumChildWindows(host, guardOnce, 0);
}

}  // namespace quavface::win32
