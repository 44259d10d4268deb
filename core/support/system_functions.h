#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace quavface {

/// The folder that the library was loaded from, without a backslash at its end.
std::wstring LibraryFolder();

/// Questions about the machine and the installation.
namespace SystemFunctions {

/// A file or a folder; the path may end in a backslash.
bool FileExists(const std::wstring& path);

/// A value below HKEY_LOCAL_MACHINE, its name compared exactly; empty when there is none. A key that refuses
/// to open is reported in a modal message box, so messages may run meanwhile.
std::wstring RegQueryString(const std::wstring& keyPath, const std::wstring& valueName);

/// The library's folder in lower case; for a source tree, its build folder.
std::wstring GetAppPath();

/// The data folder of an installation. The default one is instance "1", or "".
std::wstring GetDataPath(const std::wstring& instance);

/// An empty `key` gives the section's key names, each ended by a NUL.
std::wstring IniReadString(const std::wstring& fileName, const std::wstring& section,
                           const std::wstring& key);

/// Whether the library runs in a development folder, unless zul_gui.ini says otherwise.
bool IsDesignTime();

/// Milliseconds between two tick counts, across their change of sign; `fallback` from 24.8 days on.
constexpr std::int32_t TickDiff(std::int32_t startTick, std::int32_t endTick, std::int32_t fallback = 0) {
    std::int64_t difference = std::int64_t{endTick} - startTick;
    if (startTick >= 0 && endTick < 0) difference += std::int64_t{1} << 32;
    return std::in_range<std::int32_t>(difference) ? static_cast<std::int32_t>(difference) : fallback;
}

/// Where the registry says that the product's data folders are.
std::wstring registeredDataPath();

/// Where a product's data lie by the layout of the installation: `...\quav\data\product` for an application
/// in `...\quav\product`, else `quavdata\product` beside the application's folder.
std::wstring dataFolderBeside(const std::wstring& applicationFolder, const std::wstring& instance,
                              const std::wstring& product);

std::wstring firstExisting(std::initializer_list<std::wstring> paths, const std::wstring& fallback);

}  // namespace SystemFunctions
}  // namespace quavface
