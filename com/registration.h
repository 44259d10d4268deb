#pragma once

namespace quavface::com {

/// Enters the type library and every class of it in the registry. After a failure none of it is left.
void registerServer();

/// Removes all that `registerServer` writes; what is not there is no error.
void unregisterServer();

}  // namespace quavface::com
