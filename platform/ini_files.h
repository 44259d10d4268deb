#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quavface {

/// The private-profile functions. A file that cannot be read has no keys.
class IniFiles {
public:
    virtual ~IniFiles() = default;

    /// At most `bufferSize` - 1 characters. An empty `key` gives the section's key names, each ended by a
    /// NUL.
    virtual std::wstring readString(const std::wstring& file, const std::wstring& section,
                                    const std::wstring& key, const std::wstring& fallback,
                                    std::size_t bufferSize) const = 0;
    virtual std::int32_t readInt(const std::wstring& file, const std::wstring& section,
                                 const std::wstring& key, std::int32_t fallback) const = 0;
    virtual bool write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                       const std::wstring& value) = 0;
};

}  // namespace quavface
