#pragma once

#include <windows.h>

#include <string>

#include "platform/signal.h"
#include "platform/win32/desktop/native_window.h"

namespace quavface::win32 {

/// The one tool-tip window, made when it is first needed.
class ToolTips {
public:
    /// `target` has the tip for as long as the result is kept; one at a time.
    [[nodiscard]] Subscription add(HWND target, const std::wstring& text);

private:
    OwnedWindow window_;
};

}  // namespace quavface::win32
