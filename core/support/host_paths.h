#pragma once

#include <array>
#include <string>

namespace quavface::FaceTools {

/// The folders below the host's root that hold its configuration. An earlier one overrides a later one.
inline constexpr std::array kHostLayers{L"\\user", L"\\oem", L"\\add_on", L"\\vrm2", L"\\hmi_lum"};

/// The host's root, searched above the library and then in the usual places; without a host, the library's
/// folder.
std::wstring HMILumpath();

/// The root of the host in one of whose layers the library is installed. In a development folder, and only
/// there, it is searched for.
std::wstring hostConfigurationRoot();

/// The host's version, such as "06.03.23"; empty, and logged, when its version file cannot be read.
std::wstring ReadVrmVersion();

/// Sets `g_sActiveApplikationName` to the text, in that language, of the host's soft key that starts the
/// application. Does nothing when the host has no such key.
void ReadActAreaAppText(const std::wstring& activeLanguage);

}  // namespace quavface::FaceTools
