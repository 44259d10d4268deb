#pragma once

#include <windows.h>

#include <unknwn.h>

#include <functional>
#include <memory>

#include "platform/object.h"

namespace quavface::win32 {

/// Turns a hosted ActiveX control into the `Object` that the portable code holds.
using ObjectAdopter = std::function<std::shared_ptr<Object>(IUnknown*)>;

}  // namespace quavface::win32
