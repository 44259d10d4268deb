#pragma once

#include <windows.h>

#include <bit>

namespace quavface::win32 {

/// The function `name` of the system DLL `dll`, which is mapped at the first look-up and stays for the life
/// of the process. Unlike an import, it is not mapped, nor is its start-up run, in a process that never calls
/// it. Binutils' delayed import libraries would do the same, but leave the function's slot empty on x86.
template <typename Function>
Function* lateImport(const wchar_t* dll, const char* name) {
    return std::bit_cast<Function*>(GetProcAddress(LoadLibraryW(dll), name));
}

}  // namespace quavface::win32
