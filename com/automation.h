/*
 * Implements late-bound calls and class information once for the public classes, working from type
 * information. A client first turns a name into a DISPID with GetIDsOfNames(), then passes that to
 * Invoke(). Both walk the dual interfaces in the order of the template arguments, so the first one
 * that knows the name or the member wins. The free function invoke() then prepares the arguments
 * and calls the vtable method that an early-bound client would reach directly.
 */
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <quavface.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "com/dispatch.h"
#include "com/hand_out.h"
#include "com/server.h"
#include "platform/win32/com_error.h"
#include "platform/win32/com_object.h"

namespace quavface::com {

/// What all public classes share: `IDispatch`, error information and class information, from the type
/// library. `Coclass` is the class's name in the generated header; the first interface is its default one.
template <class Coclass, class... Duals>
class Automation : public win32::ComObject<Duals..., ISupportErrorInfo, IProvideClassInfo> {
    using Base = win32::ComObject<Duals..., ISupportErrorInfo, IProvideClassInfo>;
    using Default = std::tuple_element_t<0, std::tuple<Duals...>>;

public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** type) override {
        if (type) *type = nullptr;
        return index == 0 ? provide(__uuidof(Default), type) : DISP_E_BADINDEX;
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (!names || !ids || count == 0 || std::count(names, names + count, nullptr) > 0)
            return E_INVALIDARG;
        return win32::boundary([&] {
            HRESULT result = DISP_E_UNKNOWNNAME;
            for (const IID& iid : dualInterfaces()) {
                result = typeInfo(iid)->GetIDsOfNames(names, count, ids);
                // An interface that does not know the name leaves DISPID_UNKNOWN here, which sends
                // the loop on to the next one. If none knows it, the failure of the last is
                // returned.
                if (ids[0] != DISPID_UNKNOWN) break;
            }
            return result;
        });
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        if (!arguments) return E_INVALIDARG;
        // The member may lead the client to drop its last reference; this one keeps the object
        // until the call is over.
        const win32::ComPtr self(this->unknown());
        return win32::boundary([&] {
            for (const IID& iid : dualInterfaces()) {
                if (const Member* member = findMember(iid, id, flags)) {
                    // The member's vtable offset counts from the pointer of its own interface, so
                    // a plain `this` would not do.
                    return invoke(findInterface(iid), *member, *arguments, result, exception, badArgument);
                }
            }
            return DISP_E_MEMBERNOTFOUND;
        });
    }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override {
        return ((iid == __uuidof(Duals)) || ...) ? S_OK : S_FALSE;
    }

    STDMETHODIMP GetClassInfo(ITypeInfo** type) override { return provide(__uuidof(Coclass), type); }

protected:
    void* findInterface(REFIID iid) override {
        // Each dual interface brings an IDispatch base of its own, so the cast has to name one of
        // them.
        return iid == __uuidof(IDispatch) ? static_cast<Default*>(this) : Base::findInterface(iid);
    }

private:
    static std::array<IID, sizeof...(Duals)> dualInterfaces() { return {__uuidof(Duals)...}; }

    static HRESULT provide(REFGUID guid, ITypeInfo** type) {
        return handOut(type, [&] { return typeInfo(guid); });
    }

    server::Lock lock_;
};

}  // namespace quavface::com
