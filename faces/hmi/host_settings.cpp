/*
 * Fetches settings as text and hands them on as numbers or in capitals. hostValue and dorvaneValue
 * supply the text or a fallback, and numberOrZero turns it into an int, so the fields of
 * HostSettings are filled in the same way from either source.
 */
#include "faces/hmi/host_settings.h"

#include "core/support/ini_access.h"
#include "core/window/window_size.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quavface {
namespace {

std::wstring hostValue(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
    return FaceTools::IniHmiGet(L"VRM", section, key, fallback, L"ini");
}

std::wstring dorvaneValue(const wchar_t* key) {
    return FaceTools::IniGet(faceIniPath(), L"Dorvane", key, L"0", L"ini");
}

int numberOrZero(const std::wstring& text) {
    int number = 0;
    // The assignment comes after both conversions, so a text that fails in one of them, such as
    // "40000", leaves the 0.
    ignoreError([&] { number = toInt16(toNumber(text)); });
    return number;
}

int layoutMode() {
    // A missing entry counts as 1, the old-style keys, but one that is no number becomes 0 and so
    // selects the soft-key controls.
    return numberOrZero(hostValue(L"BTSS-Settings", L"$VR_LAYOUT_MODE", L"1"));
}

}  // namespace

HostSettings HostSettings::read() {
    return {.HostResolution = numberOrZero(hostValue(L"Control", L"RESOLUTION", L"0")),
            .HostLayoutMode = layoutMode(),
            .DorvaneLayout = numberOrZero(dorvaneValue(L"DN")),
            .DorvaneDiffHeight = numberOrZero(dorvaneValue(L"DiffHeight"))};
}

HostSettings HostSettings::readKeyLayout() {
    return {.HostLayoutMode = layoutMode()};
}

std::wstring hostStartLanguage() {
    return hostValue(L"LANGUAGE", L"Language", L"UK");
}

std::wstring hostUpperScreen() {
    return toUpper(FaceTools::IniHmiGet(L"Regie", L"UpperScreen", L"UpperScreen", L"FALSE", L"ini"));
}

}  // namespace quavface
