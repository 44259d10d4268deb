#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/memory_files.h"
#include "platform/system.h"

namespace quavface::headless {

/// An installation that a test sets up: Windows 7, with the library in C:\quav\app.
class VirtualSystem final : public System {
public:
    struct CriticalMessage {
        std::wstring text;
        std::wstring title;
        bool operator==(const CriticalMessage&) const = default;
    };

    explicit VirtualSystem(MemoryFiles& files);

    std::wstring libraryFolder() const override { return libraryFolder_; }
    std::wstring environmentVariable(const std::wstring& name) const override;
    RegistryKey machineRegistryKey(const std::wstring& path) const override;
    std::optional<OsVersion> osVersion() const override;
    void debuggerOutput(std::string_view ansiText) override { debuggerLines.emplace_back(ansiText); }
    void showCriticalMessage(const std::wstring& text, const std::wstring& title) override;

    /// Makes the folder too.
    void setLibraryFolder(const std::wstring& folder);
    void setEnvironmentVariable(const std::wstring& name, const std::wstring& value);
    void setRegistryKey(const std::wstring& path, RegistryKey key);
    void setOsVersion(std::optional<OsVersion> version) { osVersion_ = std::move(version); }

    /// Makes `osVersion` raise an `Error`, as a service-pack text that cannot be decoded does.
    bool failsVersionQuery = false;
    /// One entry for each call, oldest first.
    std::vector<std::string> debuggerLines;
    std::vector<CriticalMessage> criticalMessages;
    /// Stands for the messages that run while the box is open.
    std::function<void()> duringCriticalMessage;

private:
    MemoryFiles& files_;
    std::wstring libraryFolder_;
    std::map<std::wstring, std::wstring> environment_;
    std::map<std::wstring, RegistryKey> registry_;
    std::optional<OsVersion> osVersion_ = OsVersion{.platformId = 2, .major = 6, .minor = 1, .build = 7600};
};

}  // namespace quavface::headless
