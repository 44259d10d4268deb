#include "platform/win32/desktop/message_hook.h"

#include "platform/win32/com_error.h"

namespace quavface::win32 {
namespace {

constexpr const wchar_t* kProperty = L"quavface.MessageHook";

/// The one hook of a window, for any number of filters. It keeps itself alive while it is in place.
struct Hook {
    HWND window = nullptr;
    WNDPROC previous = nullptr;
    Signal<const WindowMessage&, bool&> filters;
    int users = 0;
    std::shared_ptr<Hook> self;
};

std::shared_ptr<Hook> hookOf(HWND window) {
    const auto* hook = static_cast<Hook*>(GetPropW(window, kProperty));
    return hook ? hook->self : nullptr;
}

WNDPROC exchangeProcedure(HWND window, WNDPROC procedure) {
    const LONG_PTR previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    return reinterpret_cast<WNDPROC>(previous);  // NOLINT(performance-no-int-to-ptr)
}

void remove(Hook& hook) {
    exchangeProcedure(hook.window, hook.previous);
    RemovePropW(hook.window, kProperty);
    hook.self.reset();
}

LRESULT CALLBACK hookProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto hook = hookOf(window);
    if (message == WM_NCDESTROY) remove(*hook);
    bool pass = true;
    boundary([&] {
        hook->filters.raise({reinterpret_cast<std::uintptr_t>(window), message, wParam, lParam}, pass);
    });
    return pass ? CallWindowProcW(hook->previous, window, message, wParam, lParam) : 0;
}

void leave(Hook& hook) {
    // Under somebody else's later hook ours has to stay, passing everything on.
    const bool onTop =
        GetWindowLongPtrW(hook.window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(hookProcedure);
    if (--hook.users == 0 && hook.self && onTop) remove(hook);
}

}  // namespace

Subscription hookWindow(HWND window, std::function<bool(const WindowMessage&)> filter) {
    auto hook = hookOf(window);
    if (!hook) {
        hook = std::make_shared<Hook>(Hook{.window = window});
        if (!SetPropW(window, kProperty, hook.get())) throw toError(HRESULT_FROM_WIN32(GetLastError()));
        hook->self = hook;
        hook->previous = exchangeProcedure(window, hookProcedure);
    }
    ++hook->users;
    auto connection =
        hook->filters.connect([filter = std::move(filter)](const WindowMessage& message, bool& pass) {
            if (pass) pass = filter(message);
        });
    return {hook.get(), [hook, connection = std::move(connection)](void*) mutable {
                connection.reset();
                leave(*hook);
            }};
}

}  // namespace quavface::win32
