#pragma once

#include <windows.h>

#include <oaidl.h>

#include <string>
#include <vector>

#include "platform/win32/com_ptr.h"

namespace quavface::com {

struct Parameter {
    VARTYPE type = VT_EMPTY;  ///< enumerations are VT_I4, interfaces VT_DISPATCH
    IID iid = IID_IDispatch;  ///< of an interface
    bool byReference = false;
    bool optional = false;
    LONG defaultNumber = 0;
};

/// One slot of a dual interface.
struct Member {
    DISPID id = DISPID_UNKNOWN;
    INVOKEKIND kind = INVOKE_FUNC;
    ULONG_PTR vtableOffset = 0;
    std::vector<Parameter> parameters;  ///< without the result
    VARTYPE result = VT_EMPTY;
};

/// The type library in the DLL's own resources, so nothing here depends on the registry.
ITypeLib& typeLibrary();
void releaseTypeLibrary();

/// The full path of the DLL.
std::wstring libraryPath();

win32::ComPtr<ITypeInfo> typeInfo(REFGUID guid);
std::wstring nameOf(ITypeInfo& type);
TYPEATTR attributesOf(ITypeInfo& type);

/// The members of one of the library's dual interfaces.
const std::vector<Member>& membersOf(REFIID dualInterface);

}  // namespace quavface::com
