#pragma once

#include <windows.h>

#include <bit>

namespace quavface::win32 {

/// What the look-ups ask of the system's loader. Tests put in their own to play another Windows.
struct SystemLoader {
    decltype(&LoadLibraryExW) load = LoadLibraryExW;
    decltype(&GetProcAddress) find = GetProcAddress;
};

/// The loader of every look-up in the process.
SystemLoader& systemLoader();

/// The system DLL `dll`, mapped at the first call and kept for the life of the process; `Error` when it
/// cannot be loaded. Unlike an import, it is not mapped, nor is its start-up run, in a process that never
/// needs it. `function` is what it is loaded for, for the error's text.
HMODULE loadSystemDll(const wchar_t* dll, const char* function);

/// The function `name` of the DLL `module`, loaded as `dll`; `Error` when it has none, instead of a call of
/// nothing.
FARPROC findFunction(HMODULE module, const wchar_t* dll, const char* name);

template <typename Function>
Function* lateImport(HMODULE module, const wchar_t* dll, const char* name) {
    return std::bit_cast<Function*>(findFunction(module, dll, name));
}

/// The function `name` of the system DLL `dll`, looked up at the first call. Binutils' delayed import
/// libraries would do the same, but leave the function's slot empty on x86.
template <typename Function>
Function* lateImport(const wchar_t* dll, const char* name) {
    return lateImport<Function>(loadSystemDll(dll, name), dll, name);
}

}  // namespace quavface::win32
