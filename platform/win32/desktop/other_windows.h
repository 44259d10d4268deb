#pragma once

#include <windows.h>

#include <string>

#include "platform/signal.h"

namespace quavface::win32 {

bool belongsToThisProcess(HWND window);

/// Disables the thread's visible windows but `modal`, for as long as the result is kept.
[[nodiscard]] Subscription disableOtherWindows(HWND modal);

/// See `Desktop::activateByTitle`.
void activateOtherProgram(const std::wstring& title);

}  // namespace quavface::win32
