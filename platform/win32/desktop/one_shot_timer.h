#pragma once

#include <functional>

#include "platform/win32/desktop/native_window.h"

namespace quavface::win32 {

/// Calls its action once, when it has not been armed again for a while. Unarmed, it costs nothing.
class OneShotTimer final : public NativeWindow {
public:
    OneShotTimer(const WindowClass& windowClass, std::function<void()> due)
        : NativeWindow(windowClass, 0, HWND_MESSAGE), due_(std::move(due)) {}

    /// Puts the call off to `delayMs` from now. False when Windows has no timer left.
    bool arm(UINT delayMs);

private:
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void()> due_;
    ULONGLONG dueAt_ = 0;
    bool running_ = false;  ///< Windows' timer is set
};

}  // namespace quavface::win32
