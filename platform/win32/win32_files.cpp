/*
 * Works on whole files by path, opening a handle for each read or append and closing it on return.
 * Most failures become an exception built from the last Win32 error, while the two queries answer
 * false or nothing instead.
 */
#include "platform/win32/win32_files.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/file_error.h"
#include "platform/win32/handle.h"

namespace quavface::win32 {
namespace {

using File = Handle<HANDLE, CloseHandle>;

// Has to run directly after the Win32 call, because another call in between could replace the last
// error.
void checkFile(BOOL succeeded) {
    if (!succeeded) throw fileError(GetLastError());
}

/// Shared in every way: a viewer or a second process may have the file open.
File open(const std::wstring& path, DWORD access, DWORD disposition) {
    HANDLE file = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    checkFile(file != INVALID_HANDLE_VALUE);
    return File(file);
}

std::uint64_t lengthOf(const File& file) {
    LARGE_INTEGER length{};
    checkFile(GetFileSizeEx(file.get(), &length));
    return length.QuadPart;
}

}  // namespace

bool Win32Files::exists(const std::wstring& path) const {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A folder counts as having no length, just like a missing path.
std::optional<std::uint64_t> Win32Files::length(const std::wstring& path) const {
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file)) return std::nullopt;
    if (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
    // The high half is widened before the shift: high 1 and low 5 give 4294967301.
    return std::uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
}

std::string Win32Files::read(const std::wstring& path, std::size_t limit) const {
    const File file = open(path, GENERIC_READ, OPEN_EXISTING);
    // With a limit of 4, a 10-byte file gives its first 4 bytes.
    auto count = static_cast<DWORD>(std::min<std::uint64_t>({lengthOf(file), limit, MAXDWORD}));
    std::string bytes(count, '\0');
    checkFile(ReadFile(file.get(), bytes.data(), count, &count, nullptr));
    // The file may have shrunk since its length was taken, so the count actually read decides.
    bytes.resize(count);
    return bytes;
}

std::uint64_t Win32Files::append(const std::wstring& path, std::string_view bytes) {
    // Append access without general write access puts the bytes at the end of the file, and a
    // missing file is created.
    const File file = open(path, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES, OPEN_ALWAYS);
    DWORD written = 0;
    checkFile(WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    return lengthOf(file);
}

void Win32Files::rename(const std::wstring& from, const std::wstring& to) {
    checkFile(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
}

void Win32Files::remove(const std::wstring& path) {
    checkFile(DeleteFileW(path.c_str()));
}

}  // namespace quavface::win32
