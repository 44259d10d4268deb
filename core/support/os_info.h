#pragma once

#include <string>

/// The Windows version, as a short id and as a name. Both are empty for Windows 8 and later.
namespace quavface::osInfo {

/// Sets `OS_ID` and `OS_Name` of the process.
void detectOS();

std::wstring getOSID();
std::wstring getOSName();

}  // namespace quavface::osInfo
