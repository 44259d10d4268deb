#pragma once

#include <windows.h>

namespace bench {

/// A window of a face's size that does nothing of its own.
HWND createPlainWindow(DWORD style);

/// Dispatches messages until there is none left.
void dispatchPending();

/// Tells bench.sh to begin watching the process.
void announceReady();

}  // namespace bench
