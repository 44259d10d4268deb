#pragma once

#include <windows.h>

#include "platform/text.h"

namespace quavface::win32 {

/// Writes a line for the debugger, where the log's lines go too: for what fails below the log, out of its
/// reach. Without the memory for the whole line, its first piece goes alone.
template <class... Pieces>
void debugLine(const wchar_t* first, const Pieces&... rest) noexcept {
    try {
        OutputDebugStringW(join(first, rest..., L"\r\n").c_str());
    } catch (...) {
        OutputDebugStringW(first);
    }
}

}  // namespace quavface::win32
