#pragma once

#include <string>
#include <string_view>

namespace quavface::modVersion {

/// The first five characters of the product version.
std::wstring GetExternVersion();

/// The build version.
std::wstring GetInternVersion();

/// The build version, and the project build of Version.txt where there is one.
std::wstring GetInternVersionLong();

/// The text of a start banner: versions, the time of day and `tail`.
std::wstring getVersionForLog(std::wstring_view product, std::wstring_view style, std::wstring_view tail);

/// Logs the library's start banner, whatever the log's configuration.
void logStartBanner(std::wstring_view tail);

}  // namespace quavface::modVersion
