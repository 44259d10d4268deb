/*
 * Declares the INI service, whose texts pass through the locale it was constructed with.
 */
#pragma once

#include "platform/ini_files.h"
#include "platform/locale.h"

namespace quavface::win32 {

class Win32IniFiles final : public IniFiles {
public:
    explicit Win32IniFiles(const Locale& locale) : locale_(locale) {}

    std::wstring readString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                            const std::wstring& fallback, std::size_t bufferSize) const override;
    std::int32_t readInt(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                         std::int32_t fallback) const override;
    bool write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
               const std::wstring& value) override;

private:
    // The result is a temporary: its c_str() holds until the end of the full expression, long
    // enough for a call that takes it as an argument.
    std::string ansi(const std::wstring& text) const { return locale_.encode(text, kAnsiCodePage); }

    // Not owned; the locale must outlive this object.
    const Locale& locale_;
};

}  // namespace quavface::win32
