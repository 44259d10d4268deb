/*
 * Declares an `IniFiles` without any state of its own: it reads and writes the `MemoryFiles` it is
 * given, so a change made there directly shows in the next call.
 */
#pragma once

#include "platform/headless/memory_files.h"
#include "platform/ini_files.h"
#include "platform/locale.h"

namespace quavface::headless {

/// The private-profile functions on the files in memory.
class MemoryIniFiles final : public IniFiles {
public:
    MemoryIniFiles(MemoryFiles& files, const Locale& locale) : files_(files), locale_(locale) {}

    // An empty key asks for the names of the section's keys, each ended by a NUL.
    std::wstring readString(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                            const std::wstring& fallback, std::size_t bufferSize) const override;
    std::int32_t readInt(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                         std::int32_t fallback) const override;
    bool write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
               const std::wstring& value) override;

private:
    std::string_view bytesOf(const std::wstring& file) const;
    std::wstring asAnsi(std::wstring_view text) const;

    // Held by reference: both must outlive this object.
    MemoryFiles& files_;
    const Locale& locale_;
};

}  // namespace quavface::headless
