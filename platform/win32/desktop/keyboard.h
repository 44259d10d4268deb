#pragma once

#include <windows.h>

#include "platform/win32/handle.h"

namespace quavface::win32 {

/// `kShiftMask`, `kCtrlMask` and `kAltMask` as of the message in hand.
int shiftState();

inline bool isKeyDown(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

/// Shows a key, once, to the widgets around the window it is meant for. True when one of them took it; the
/// message is then neither translated nor dispatched.
bool routeKey(MSG& message);

/// Routes what is typed on this thread, whoever runs the message loop.
class KeyboardHook {
public:
    KeyboardHook();
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;
    ~KeyboardHook();

private:
    Handle<HHOOK, UnhookWindowsHookEx> hook_;
};

}  // namespace quavface::win32
