#pragma once

#include "platform/win32/com_ptr.h"

namespace quavface::com {

/// The factory of a class that clients may create; empty for any other.
win32::ComPtr<IUnknown> classFactory(REFCLSID clsid);

}  // namespace quavface::com
