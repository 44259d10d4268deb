#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/locale.h"

namespace quavface::headless {

/// A Windows file system in memory: backslashes, and blind to case. The current folder is C:\.
class MemoryFiles final : public Files {
public:
    explicit MemoryFiles(const Locale& locale) : locale_(locale) {}

    bool exists(const std::wstring& path) const override;
    std::optional<std::uint64_t> length(const std::wstring& path) const override;
    std::string read(const std::wstring& path, std::size_t limit) const override;
    std::uint64_t append(const std::wstring& path, std::string_view bytes) override;
    void rename(const std::wstring& from, const std::wstring& to) override;
    void remove(const std::wstring& path) override;

    /// A whole file; raises an `Error` as `read` does.
    const std::string& content(const std::wstring& path) const;
    /// Creates or overwrites a file; raises an `Error` as `append` does.
    void write(const std::wstring& path, std::string bytes);

    /// Sets the scene: a file with the folders above it, locked or not.
    void put(const std::wstring& path, std::string bytes);
    /// With the folders above it.
    void makeFolder(const std::wstring& path);
    /// A locked path can be read, but not written, renamed, replaced or removed.
    void lock(const std::wstring& path) { locked_.insert(keyOf(path)); }
    void unlock(const std::wstring& path) { locked_.erase(keyOf(path)); }

private:
    std::wstring keyOf(const std::wstring& path) const;
    std::wstring writableKey(const std::wstring& path) const;
    std::wstring removableKey(const std::wstring& path) const;

    const Locale& locale_;
    std::map<std::wstring, std::string> files_;
    std::set<std::wstring> folders_;
    std::set<std::wstring> locked_;
};

}  // namespace quavface::headless
