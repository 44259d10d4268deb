#include "platform/win32/desktop/keyboard.h"

#include <algorithm>
#include <tuple>

#include "platform/win32/com_error.h"
#include "platform/win32/desktop/native_widget.h"

// A message hook is the right place to route a key: the message has left the queue, so a handler may run a
// loop of its own, and it has not been translated yet. But such a hook taxes every message, timer ticks
// included. So a keyboard hook, which costs other messages nothing, sets it for just the one key.

namespace quavface::win32 {
namespace {

HHOOK messageHook = nullptr;
/// The key that the hook last let pass; our own loop gets it next.
MSG passedKey{};

/// Characters too: a control finds its mnemonics among them.
bool isKey(const MSG& message) {
    return message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
}

bool isSame(const MSG& a, const MSG& b) {
    return std::tie(a.hwnd, a.message, a.wParam, a.lParam, a.time) ==
           std::tie(b.hwnd, b.message, b.wParam, b.lParam, b.time);
}

/// An open menu, or the moving of a window, has the keyboard to itself.
bool isTracking() {
    GUITHREADINFO thread{.cbSize = sizeof thread};
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) &&
           thread.flags & (GUI_INMENUMODE | GUI_INMOVESIZE);
}

bool offer(MSG& key) {
    const auto widgets = NativeWidget::enclosing(key.hwnd);
    if (widgets.empty() || isTracking()) return false;

    // Each handler may destroy widgets, so they are looked up afresh. A key whose window went is spent.
    const auto at = [&key](auto station) {
        return [&key, station](HWND window) {
            NativeWidget* widget = NativeWidget::from(window);
            return !widget || (widget->*station)(key);
        };
    };
    return std::any_of(widgets.rbegin(), widgets.rend(), at(&NativeWidget::previewKey)) ||
           std::ranges::any_of(widgets, at(&NativeWidget::translateAccelerator)) ||
           std::ranges::any_of(widgets, at(&NativeWidget::navigate)) ||
           std::ranges::any_of(widgets, at(&NativeWidget::receiveKey));
}

void dropMessageHook() {
    if (messageHook) UnhookWindowsHookEx(std::exchange(messageHook, nullptr));
}

LRESULT CALLBACK onMessageFetched(int code, WPARAM removal, LPARAM fetched) {
    const LRESULT result = CallNextHookEx(nullptr, code, removal, fetched);
    if (code != HC_ACTION || !(removal & PM_REMOVE)) return result;

    MSG& message = *reinterpret_cast<MSG*>(fetched);  // NOLINT(performance-no-int-to-ptr)
    // A key's character comes next; it is posted, so the keyboard hook does not announce it.
    if (!isKeyDown(message)) dropMessageHook();
    passedKey = {};
    if (routeKey(message)) {
        message.message = WM_NULL;
    } else {
        passedKey = message;
    }
    return result;
}

LRESULT CALLBACK onKeyFetched(int code, WPARAM keyCode, LPARAM flags) {
    if (code == HC_ACTION && !messageHook) {
        messageHook = SetWindowsHookExW(WH_GETMESSAGE, onMessageFetched, nullptr, GetCurrentThreadId());
    }
    return CallNextHookEx(nullptr, code, keyCode, flags);
}

}  // namespace

int shiftState() {
    const auto held = [](int key, int mask) { return GetKeyState(key) < 0 ? mask : 0; };
    return held(VK_SHIFT, kShiftMask) | held(VK_CONTROL, kCtrlMask) | held(VK_MENU, kAltMask);
}

bool routeKey(MSG& message) {
    if (!isKey(message) || isSame(message, std::exchange(passedKey, {}))) return false;
    bool taken = true;
    boundary([&] { taken = offer(message); });
    // Windows has seen Alt go down and nothing since, and would open the menu on its release.
    if (taken && message.message == WM_SYSKEYDOWN) DefWindowProcW(message.hwnd, WM_KEYUP, 0, 0);
    return taken;
}

KeyboardHook::KeyboardHook()
    : hook_(SetWindowsHookExW(WH_KEYBOARD, onKeyFetched, nullptr, GetCurrentThreadId())) {
    if (!hook_) throw toError(HRESULT_FROM_WIN32(GetLastError()));
}

KeyboardHook::~KeyboardHook() {
    dropMessageHook();
}

}  // namespace quavface::win32
