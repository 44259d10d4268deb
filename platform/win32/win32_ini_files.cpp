/*
 * Reads and writes INI files through the ANSI profile functions, converting each text on the way
 * in and out with the locale's ANSI code page.
 */
#include "platform/win32/win32_ini_files.h"

#include <windows.h>

namespace quavface::win32 {

std::wstring Win32IniFiles::readString(const std::wstring& file, const std::wstring& section,
                                       const std::wstring& key, const std::wstring& fallback,
                                       std::size_t bufferSize) const {
    std::string value(bufferSize, '\0');
    // An empty key is passed as null, which asks Windows for the names of the section's keys,
    // separated by NULs. The returned count leaves out the final terminator, and a result too long
    // for the buffer arrives cut off.
    value.resize(GetPrivateProfileStringA(ansi(section).c_str(), key.empty() ? nullptr : ansi(key).c_str(),
                                          ansi(fallback).c_str(), value.data(),
                                          static_cast<DWORD>(bufferSize), ansi(file).c_str()));
    return locale_.decode(value, kAnsiCodePage);
}

std::int32_t Win32IniFiles::readInt(const std::wstring& file, const std::wstring& section,
                                    const std::wstring& key, std::int32_t fallback) const {
    return GetPrivateProfileIntA(ansi(section).c_str(), ansi(key).c_str(), fallback, ansi(file).c_str());
}

bool Win32IniFiles::write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                          const std::wstring& value) {
    return WritePrivateProfileStringA(ansi(section).c_str(), ansi(key).c_str(), ansi(value).c_str(),
                                      ansi(file).c_str());
}

}  // namespace quavface::win32
