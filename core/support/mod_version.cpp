#include "core/support/mod_version.h"

#include "core/support/error_trap.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/clock.h"
#include "platform/ini_files.h"
#include "platform/locale.h"
#include "platform/platform.h"

namespace quavface::modVersion {
namespace {

constexpr int kModule = 7505;
constexpr std::wstring_view kVersion = QUAVFACE_VERSION;

std::wstring projectBuild() {
    constexpr std::size_t kBufferSize = 500;
    const std::wstring file = SystemFunctions::GetAppPath() + L"\\Version.txt";
    return std::wstring(trim(platform().ini->readString(file, L"QUAV_1", L"PBuild", L"", kBufferSize)));
}

}  // namespace

std::wstring GetExternVersion() {
    return std::wstring(kVersion.substr(0, 5));
}

std::wstring GetInternVersion() {
    return std::wstring(kVersion);
}

std::wstring GetInternVersionLong() {
    const std::wstring build = projectBuild();
    return build.empty() ? GetInternVersion() : join(GetInternVersion(), L"  ", build);
}

std::wstring getVersionForLog(std::wstring_view product, std::wstring_view style, std::wstring_view tail) {
    const ErrorTrap trap{kModule, 3, L"modVersion", L".getVersionForLog: ", Wording::NumberLast};
    return trap.valueOr(join(L"ERROR ", style, L' ', tail), [&] {
        const LocalTime now = platform().clock->localTime(platform().clock->now());
        std::wstring banner = join(product, L" [", GetInternVersion(), L"] (", style, L") [Start: ",
                                   platform().locale->dateTimeText(now), L']');
        if (const std::wstring build = projectBuild(); !build.empty())
            banner += join(L"   ProjectBuild = <", build, L'>');
        return join(banner, L' ', tail);
    });
}

void logStartBanner(std::wstring_view tail) {
    LogInfo(kAlwaysLogged, getVersionForLog(L"ZUL " + GetExternVersion(), L"quavface", tail));
}

}  // namespace quavface::modVersion
