#pragma once

#include <windows.h>

#include <commctrl.h>

namespace quavface::win32 {

// The few functions of the common controls that the tool tips and the input fields call. They map comctl32 at
// the first call, as an open face may show neither.

void initCommonControls(DWORD classes);
void setWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);
void removeWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id);
LRESULT defSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace quavface::win32
