#include "core/support/os_info.h"

#include "core/support/error_trap.h"
#include "core/support/system_log.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace quavface::osInfo {
namespace {

constexpr int kModule = 7002;
constexpr int kWindows9x = 1;
constexpr int kWindowsNT = 2;

struct Edition {
    std::wstring id;
    std::wstring name;
};

Edition editionOf9x(const OsVersion& os) {
    if (os.major == 4 && os.minor == 90) return {L"3", L"Windows Millenium"};
    if (os.major == 4 && os.minor == 10) return {L"4", L"Windows 98"};
    if (os.minor == 0) return {L"5", L"Windows 95"};
    return {};
}

Edition editionOfNT(const OsVersion& os) {
    const auto named = [&](const wchar_t* id, const wchar_t* product) {
        return Edition{
            id, join(L"Windows ", product, L" (Version ", os.major, L'.', os.minor, L") Build ", os.build)};
    };
    if (os.major < 5) return {L"2", join(L"Windows NT ", os.major, L'.', os.minor, L" Build ", os.build)};
    if (os.major == 5 && os.minor == 1) return named(L"0", L"XP");
    if (os.major == 5 && os.minor == 2) return named(L"6", L".NET Server");
    if (os.major == 5) return named(L"1", L"2000");
    if (os.major == 6 && os.minor == 0) return named(L"7", L"Vista");
    if (os.major == 6 && os.minor == 1) return named(L"8", L"7");
    return {};
}

Edition editionOf(const OsVersion& os) {
    if (os.platformId == kWindowsNT) return editionOfNT(os);
    return os.platformId == kWindows9x ? editionOf9x(os) : Edition{};
}

OsVersion runningVersion() {
    return platform().system->osVersion().value_or(OsVersion{});
}

std::wstring fTrimNull(const std::wstring& text) {
    LogInfo(kModule, L"osInfo.fTrimNull()");
    return text.substr(0, text.find(L'\0'));
}

}  // namespace

void detectOS() {
    LogInfo(kModule, L"osInfo.detectOS()");
    process().OS_ID = getOSID();
    process().OS_Name = getOSName();
    LogInfo(kModule, L"osInfo.detectOS() OS_ID=", process().OS_ID, L"  OS_Name=", process().OS_Name);
}

std::wstring getOSID() {
    const ErrorTrap trap{kModule, 2, L"osInfo", L".getOSID(): ", Wording::NumberLast};
    return trap.valueOr<std::wstring>({}, [] { return editionOf(runningVersion()).id; });
}

std::wstring getOSName() {
    LogInfo(kModule, L"osInfo.getOSName()");
    const ErrorTrap trap{kModule, 1, L"osInfo", L".getOSName(): ", Wording::NumberLast};
    return trap.valueOr<std::wstring>({}, [] {
        const OsVersion os = runningVersion();
        std::wstring name = editionOf(os).name;
        if (name.empty() || os.platformId != kWindowsNT) return name;
        const std::wstring servicePack = fTrimNull(os.servicePack);
        return servicePack.empty() ? name : join(name, L" (", servicePack, L')');
    });
}

}  // namespace quavface::osInfo
