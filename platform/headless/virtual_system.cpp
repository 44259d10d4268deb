#include "platform/headless/virtual_system.h"

#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace quavface::headless {

VirtualSystem::VirtualSystem(MemoryFiles& files) : files_(files) {
    setLibraryFolder(L"C:\\quav\\app");
}

std::wstring VirtualSystem::environmentVariable(const std::wstring& name) const {
    const auto variable = environment_.find(toUpper(name));
    return variable == environment_.end() ? std::wstring() : variable->second;
}

RegistryKey VirtualSystem::machineRegistryKey(const std::wstring& path) const {
    constexpr std::int32_t kNoSuchKey = 2;
    const auto key = registry_.find(toUpper(path));
    return key == registry_.end() ? RegistryKey{.openResult = kNoSuchKey} : key->second;
}

std::optional<OsVersion> VirtualSystem::osVersion() const {
    if (failsVersionQuery) throw Error(Fault::InvalidCall);
    return osVersion_;
}

void VirtualSystem::showCriticalMessage(const std::wstring& text, const std::wstring& title) {
    criticalMessages.push_back({text, title});
    if (duringCriticalMessage) duringCriticalMessage();
}

void VirtualSystem::setLibraryFolder(const std::wstring& folder) {
    libraryFolder_ = folder;
    files_.makeFolder(folder);
}

void VirtualSystem::setEnvironmentVariable(const std::wstring& name, const std::wstring& value) {
    environment_[toUpper(name)] = value;
}

void VirtualSystem::setRegistryKey(const std::wstring& path, RegistryKey key) {
    registry_[toUpper(path)] = std::move(key);
}

}  // namespace quavface::headless
