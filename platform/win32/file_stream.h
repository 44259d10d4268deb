#pragma once

#include <windows.h>

#include <objidl.h>

#include <string>

namespace quavface::win32 {

/// The shell's stream on a file, for XML and pictures. It maps shlwapi at the first call, as an open face may
/// read neither.
HRESULT createStreamOnFile(const std::wstring& path, DWORD mode, IStream** stream);

}  // namespace quavface::win32
