#pragma once

#include <windows.h>

#include <vector>

#include "platform/widgets.h"

namespace quavface::win32 {

/// Brings a window's menu bar from `shown` to `wanted`. The window may be resized by that, or destroyed.
void updateMenuBar(HWND window, const std::vector<MenuEntry>& shown, const std::vector<MenuEntry>& wanted);

}  // namespace quavface::win32
