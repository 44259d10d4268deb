/*
 * Declares the file service, which keeps no state between calls, so each call names its file by
 * path.
 */
#pragma once

#include "platform/files.h"

namespace quavface::win32 {

class Win32Files final : public Files {
public:
    bool exists(const std::wstring& path) const override;
    std::optional<std::uint64_t> length(const std::wstring& path) const override;
    std::string read(const std::wstring& path, std::size_t limit) const override;
    // Returns the length of the file after the write, not the number of bytes written.
    std::uint64_t append(const std::wstring& path, std::string_view bytes) override;
    void rename(const std::wstring& from, const std::wstring& to) override;
    void remove(const std::wstring& path) override;
};

}  // namespace quavface::win32
