#include "platform/win32/late_import.h"

#include <string>

#include "platform/error.h"
#include "platform/text.h"
#include "platform/win32/com_error.h"

namespace quavface::win32 {
namespace {

std::wstring widen(const char* name) {
    return {name, name + std::char_traits<char>::length(name)};
}

std::wstring because(DWORD code) {
    return join(L": ", systemText(code), L" (", code, L")");
}

/// Only the system folder, and not the application's, where a file of the name could lie. A loader from
/// before `AddDllDirectory` (Windows 7 and Server 2008 R2 without their update) refuses that search as an
/// invalid parameter: there the DLL is found as its import found it. Either way side-by-side redirection
/// applies, so a client whose manifest asks for the newer common controls gets them.
DWORD searchFlags(const SystemLoader& loader) {
    const bool searchesSystemFolder =
        loader.find(GetModuleHandleW(L"kernel32.dll"), "AddDllDirectory") != nullptr;
    return searchesSystemFolder ? LOAD_LIBRARY_SEARCH_SYSTEM32 : 0;
}

}  // namespace

SystemLoader& systemLoader() {
    static SystemLoader loader;
    return loader;
}

HMODULE loadSystemDll(const wchar_t* dll, const char* function) {
    const SystemLoader& loader = systemLoader();
    const HMODULE module = loader.load(dll, nullptr, searchFlags(loader));
    if (module) return module;
    const DWORD code = GetLastError();
    throw Error(Fault::FileNotFound, join(dll, L" cannot be loaded for ", widen(function), because(code)));
}

FARPROC findFunction(HMODULE module, const wchar_t* dll, const char* name) {
    const FARPROC function = systemLoader().find(module, name);
    if (function) return function;
    const DWORD code = GetLastError();
    throw Error(Fault::FileNotFound, join(dll, L" has no function ", widen(name), because(code)));
}

}  // namespace quavface::win32
