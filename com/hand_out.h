#pragma once

#include "platform/win32/com_error.h"

namespace quavface::com {

/// Runs a COM method that hands out the interface pointer which `make` returns; null after a failure.
template <class Interface, class Make>
HRESULT handOut(Interface** result, Make make) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return win32::boundary([&] { *result = make().detach(); });
}

}  // namespace quavface::com
