#pragma once

#include <windows.h>

#include <oaidl.h>

#include "com/type_library.h"

namespace quavface::com {

/// The member of a dual interface that `IDispatch::Invoke` asks for; null when it has none.
const Member* findMember(REFIID dualInterface, DISPID id, WORD flags);

/// Calls a member through the vtable of `object`. Unlike `DispInvoke`, it converts what is passed to a typed
/// by-reference parameter, so a script can pass its variables, and it fills in every omitted argument.
HRESULT invoke(void* object, const Member& member, const DISPPARAMS& given, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument);

}  // namespace quavface::com
