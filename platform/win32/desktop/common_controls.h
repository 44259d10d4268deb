#pragma once

#include <windows.h>

#include <commctrl.h>

namespace quavface::win32 {

// The few functions of the common controls that the tool tips and the input fields call. They map comctl32 at
// the first call of the first two, as an open face may show neither; an `Error` when it has not all four.

void initCommonControls(DWORD classes);
void setWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);
/// Only after `setWindowSubclass`, or to undo it.
void removeWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id) noexcept;
/// Only inside a subclass procedure that `setWindowSubclass` set.
LRESULT defSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

}  // namespace quavface::win32
