#pragma once

#include <windows.h>

#include <bit>

#include "platform/error.h"

namespace quavface::win32 {

/// The function `name` of the system DLL `dll`, which is mapped at the first look-up and stays for the life
/// of the process. Unlike an import, it is not mapped, nor is its start-up run, in a process that never calls
/// it. Binutils' delayed import libraries would do the same, but leave the function's slot empty on x86.
/// Only the system folder is searched, not the application's, where a file of that name could lie.
template <typename Function>
Function* lateImport(const wchar_t* dll, const char* name) {
    const HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
    if (!function) throw Error(Fault::FileNotFound, dll);
    return std::bit_cast<Function*>(function);
}

}  // namespace quavface::win32
