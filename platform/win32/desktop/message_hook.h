#pragma once

#include <windows.h>

#include <functional>

#include "platform/widgets.h"

namespace quavface::win32 {

/// Puts `filter` before the window's procedure. The result may be dropped from inside the filter, and after
/// the window has gone.
[[nodiscard]] Subscription hookWindow(HWND window, std::function<bool(const WindowMessage&)> filter);

}  // namespace quavface::win32
