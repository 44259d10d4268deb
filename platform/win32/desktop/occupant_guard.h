#pragma once

#include <windows.h>

#include <vector>

#include "platform/win32/com_ptr.h"

// A mask may have itself removed from inside its own window procedure, which then goes on to use the mask. So
// the mask is held for as long as one of its windows handles a message.

namespace quavface::win32 {

/// A reference to each hosted control that `window` lies in.
std::vector<ComPtr<IUnknown>> occupantsAround(HWND window);

/// Has the windows that are now inside `host` hold their control during each message, whoever runs the loop.
void guardWindowsIn(HWND host);

}  // namespace quavface::win32
