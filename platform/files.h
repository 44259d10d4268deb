#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quavface {

/// Files by Windows paths. Whatever fails raises an `Error`, the two questions apart.
class Files {
public:
    virtual ~Files() = default;

    /// A file or a folder.
    virtual bool exists(const std::wstring& path) const = 0;
    /// Nothing for a folder or a missing file.
    virtual std::optional<std::uint64_t> length(const std::wstring& path) const = 0;

    /// The first bytes of a file, `limit` at most.
    virtual std::string read(const std::wstring& path, std::size_t limit) const = 0;
    /// Opens or creates the file, writes at its end and closes it. Returns its new length.
    virtual std::uint64_t append(const std::wstring& path, std::string_view bytes) = 0;
    /// In one step; a file named `to` is replaced, and stays whole when the rename is refused.
    virtual void rename(const std::wstring& from, const std::wstring& to) = 0;
    virtual void remove(const std::wstring& path) = 0;
};

}  // namespace quavface
