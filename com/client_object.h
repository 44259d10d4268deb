#pragma once

#include <memory>

#include "platform/object.h"
#include "platform/win32/com_ptr.h"

namespace quavface::com {

/// The one native object of a COM object: a `Modul` when it implements that interface, else an `Object` that
/// only has a type name. Null for null.
std::shared_ptr<Object> adoptObject(IUnknown* object);

}  // namespace quavface::com
