/*
 * Answers questions about the machine and the process: the library's folder, environment
 * variables, registry values and the Windows version. It also sends text to the debugger and shows
 * a critical message box. Results of the ANSI calls are cut at their first NUL and decoded through
 * the locale.
 */
#include "platform/win32/win32_system.h"

#include <array>

#include "platform/win32/handle.h"

namespace quavface::win32 {
namespace {

std::wstring folderOf(HMODULE module) {
    // Room for the longest path Windows allows, so the name need not be fetched again with a
    // larger buffer.
    constexpr DWORD kLongestPath = 32'768;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
    // C:\app\lib.dll gives C:\app, without the closing backslash.
    return path.substr(0, path.rfind(L'\\'));
}

}  // namespace

Win32System::Win32System(HMODULE library, const Locale& locale)
    : locale_(locale), libraryFolder_(folderOf(library)) {}

std::wstring Win32System::environmentVariable(const std::wstring& name) const {
    // The first call counts the terminator and the second does not: for "abc" they return 4 and
    // then 3. A variable that is not set gives an empty text.
    std::wstring value(GetEnvironmentVariableW(name.c_str(), nullptr, 0), L'\0');
    value.resize(GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size())));
    return value;
}

RegistryKey Win32System::machineRegistryKey(const std::wstring& path) const {
    HKEY opened = nullptr;
    RegistryKey result{.openResult =
                           RegOpenKeyExA(HKEY_LOCAL_MACHINE, locale_.encode(path, kAnsiCodePage).c_str(), 0,
                                         KEY_READ, &opened)};
    // A key that cannot be opened is no exception; the caller finds the reason in openResult and
    // an empty list of values.
    if (result.openResult != ERROR_SUCCESS) return result;

    const Handle<HKEY, RegCloseKey> key(opened);
    constexpr DWORD kBufferSize = 560;
    std::array<char, kBufferSize> name{};
    std::array<char, kBufferSize> data{};
    for (DWORD index = 0;; ++index) {
        // Both lengths are set again in each round, because the call overwrites them with the
        // sizes it found.
        DWORD nameLength = kBufferSize;
        DWORD dataLength = kBufferSize;
        const LSTATUS status = RegEnumValueA(key.get(), index, name.data(), &nameLength, nullptr, nullptr,
                                             reinterpret_cast<BYTE*>(data.data()), &dataLength);
        // A value too long for the buffers must not hide those behind it.
        if (status == ERROR_MORE_DATA) continue;
        // The normal way out is the end of the values; another failure also ends the loop and
        // keeps what was collected.
        if (status != ERROR_SUCCESS) return result;
        result.values.push_back(
            {textUpToNul({name.data(), nameLength}), textUpToNul({data.data(), dataLength})});
    }
}

std::optional<OsVersion> Win32System::osVersion() const {
    OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
    if (!GetVersionExA(&version)) return std::nullopt;
    return OsVersion{.platformId = static_cast<int>(version.dwPlatformId),
                     .major = static_cast<int>(version.dwMajorVersion),
                     .minor = static_cast<int>(version.dwMinorVersion),
                     .build = static_cast<int>(version.dwBuildNumber),
                     .servicePack = textUpToNul({version.szCSDVersion, sizeof version.szCSDVersion})};
}

void Win32System::debuggerOutput(std::string_view ansiText) {
    OutputDebugStringA(std::string(ansiText).c_str());
}

void Win32System::showCriticalMessage(const std::wstring& text, const std::wstring& title) {
    MessageBoxW(GetActiveWindow(), text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

std::wstring Win32System::textUpToNul(std::string_view bytes) const {
    // The bytes a, b, NUL, c give "ab"; without a NUL, find returns npos and substr takes them
    // all.
    return locale_.decode(bytes.substr(0, bytes.find('\0')), kAnsiCodePage);
}

}  // namespace quavface::win32
