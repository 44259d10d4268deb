#pragma once

#include <windows.h>

#include "platform/error.h"

namespace quavface::win32 {

/// The `Error` for the system's code of a failed file operation.
inline Error fileError(DWORD code) {
    const bool missing = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
    return Error(missing ? Fault::FileNotFound : Fault::FileAccess);
}

}  // namespace quavface::win32
