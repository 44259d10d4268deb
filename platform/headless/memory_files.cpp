#include "platform/headless/memory_files.h"

#include <algorithm>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace quavface::headless {
namespace {

constexpr std::size_t kDriveLength = 2;

/// Empty for a drive.
std::wstring parentOf(const std::wstring& key) {
    const auto backslash = key.rfind(L'\\');
    return backslash == std::wstring::npos ? std::wstring() : key.substr(0, backslash);
}

}  // namespace

bool MemoryFiles::exists(const std::wstring& path) const {
    const auto key = keyOf(path);
    return files_.contains(key) || folders_.contains(key);
}

std::optional<std::uint64_t> MemoryFiles::length(const std::wstring& path) const {
    const auto file = files_.find(keyOf(path));
    if (file == files_.end()) return std::nullopt;
    return file->second.size();
}

std::string MemoryFiles::read(const std::wstring& path, std::size_t limit) const {
    return content(path).substr(0, limit);
}

std::uint64_t MemoryFiles::append(const std::wstring& path, std::string_view bytes) {
    return files_[writableKey(path)].append(bytes).size();
}

void MemoryFiles::rename(const std::wstring& from, const std::wstring& to) {
    const auto source = removableKey(from);
    const auto target = writableKey(to);
    auto file = files_.extract(source);
    files_[target] = std::move(file.mapped());
}

void MemoryFiles::remove(const std::wstring& path) {
    files_.erase(removableKey(path));
}

const std::string& MemoryFiles::content(const std::wstring& path) const {
    const auto file = files_.find(keyOf(path));
    if (file == files_.end()) throw Error(exists(path) ? Fault::FileAccess : Fault::FileNotFound);
    return file->second;
}

void MemoryFiles::write(const std::wstring& path, std::string bytes) {
    files_[writableKey(path)] = std::move(bytes);
}

void MemoryFiles::put(const std::wstring& path, std::string bytes) {
    const auto key = keyOf(path);
    makeFolder(parentOf(key));
    files_[key] = std::move(bytes);
}

void MemoryFiles::makeFolder(const std::wstring& path) {
    for (auto key = keyOf(path); !key.empty(); key = parentOf(key)) folders_.insert(key);
}

/// The one spelling of a path: absolute, in lower case, without "." and "..". Empty for an empty path.
std::wstring MemoryFiles::keyOf(const std::wstring& path) const {
    if (path.empty()) return {};
    auto text = locale_.lowerCase(path.c_str());
    std::ranges::replace(text, L'/', L'\\');
    if (text.find(L':') != kDriveLength - 1) text.insert(0, L"c:");

    auto key = text.substr(0, kDriveLength);
    for (const auto name : split(std::wstring_view(text).substr(kDriveLength), L'\\')) {
        if (name == L"..") {
            if (key.size() > kDriveLength) key = parentOf(key);
        } else if (!name.empty() && name != L".") {
            key.append(1, L'\\').append(name);
        }
    }
    return key;
}

std::wstring MemoryFiles::writableKey(const std::wstring& path) const {
    auto key = keyOf(path);
    if (folders_.contains(key) || locked_.contains(key) ||
        key.find_first_of(L"<>\"|?*") != std::wstring::npos) {
        throw Error(Fault::FileAccess);
    }
    if (!folders_.contains(parentOf(key))) throw Error(Fault::FileNotFound);
    return key;
}

std::wstring MemoryFiles::removableKey(const std::wstring& path) const {
    auto key = writableKey(path);
    if (!files_.contains(key)) throw Error(Fault::FileNotFound);
    return key;
}

}  // namespace quavface::headless
