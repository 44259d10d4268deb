#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quavface {

struct OsVersion {
    int platformId = 0;
    int major = 0;
    int minor = 0;
    int build = 0;
    std::wstring servicePack;
};

struct RegistryValue {
    std::wstring name;
    std::wstring data;
};

struct RegistryKey {
    std::int32_t openResult = 0;  ///< 0, or the system's error code; 2 when there is no such key
    std::vector<RegistryValue> values;
};

/// The installation and the process.
class System {
public:
    virtual ~System() = default;

    /// The folder that the library was loaded from, without a backslash at its end.
    virtual std::wstring libraryFolder() const = 0;
    /// Empty when the variable is not set.
    virtual std::wstring environmentVariable(const std::wstring& name) const = 0;
    /// A key below HKEY_LOCAL_MACHINE.
    virtual RegistryKey machineRegistryKey(const std::wstring& path) const = 0;
    virtual std::optional<OsVersion> osVersion() const = 0;
    virtual void debuggerOutput(std::string_view ansiText) = 0;
    /// The system's own modal message box, with the critical-stop icon.
    virtual void showCriticalMessage(const std::wstring& text, const std::wstring& title) = 0;
};

}  // namespace quavface
