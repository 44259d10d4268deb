#pragma once

#include <windows.h>

#include <gmock/gmock.h>
#include <ocidl.h>
#include <quavface.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/bstr.h"
#include "platform/win32/com_object.h"
#include "platform/win32/owned_variant.h"

/// What the tests need to be a COM client.
namespace client {

using quavface::win32::Bstr;
using quavface::win32::ComObject;
using quavface::win32::ComPtr;
using quavface::win32::makeCom;
using quavface::win32::OwnedVariant;
using quavface::win32::query;

template <class Interface>
ComPtr<Interface> create(const wchar_t* progId) {
    CLSID clsid{};
    ComPtr<Interface> object;
    EXPECT_HRESULT_SUCCEEDED(CLSIDFromProgID(progId, &clsid));
    EXPECT_HRESULT_SUCCEEDED(
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface), object.putVoid()));
    return object;
}

ULONG references(IUnknown* object);
/// The GDI objects, windows and menus of the process. Wine has no `GetGuiResources`, but it hands out the
/// lowest free handles and knows them by their low word.
std::array<int, 3> handleCounts();
bool isSame(IUnknown* a, IUnknown* b);

/// Runs the message loop of an application, which turns typed keys into characters, until the condition
/// holds; false when it does not within `ms`.
bool pumpUntil(const std::function<bool()>& condition, DWORD ms = 60'000);

OwnedVariant number(LONG value);
OwnedVariant text(std::wstring_view value);
OwnedVariant object(IDispatch* value);
/// A value that needs no clearing, from its bits.
VARIANT raw(VARTYPE type, LONGLONG bits = 0);
VARIANT reference(VARTYPE type, void* target);
/// An array of copies.
OwnedVariant array(const std::vector<VARIANT>& elements, LONG lowerBound = 0);
/// Type, bounds and value; objects by their address.
std::wstring describe(const VARIANT& value);

struct Outcome {
    HRESULT status = S_OK;  ///< of an exception, its code
    OwnedVariant result;
    std::wstring description;
    UINT badArgument = 0;
    bool isException = false;
};

/// `IDispatch::Invoke`, with the arguments in their written order.
Outcome invoke(IDispatch* target, DISPID id, WORD flags, std::vector<VARIANT> arguments = {});
Outcome invoke(IDispatch* target, const wchar_t* name, std::vector<VARIANT> arguments = {},
               WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET);

/// The functions of a dual interface as its vtable has them.
void forEachSlot(IDispatch* object, REFIID dualInterface,
                 const std::function<void(const std::wstring& name, const FUNCDESC&)>& visit);

/// `IDispatch` without type information.
template <class Interface>
class Untyped : public ComObject<Interface> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    void* findInterface(REFIID iid) override {
        return iid == __uuidof(IDispatch) ? this : ComObject<Interface>::findInterface(iid);
    }
};

class Module : public Untyped<_Modul> {
public:
    STDMETHODIMP init(_Face** f, VARIANT tag) override;
    STDMETHODIMP Free() override;
    STDMETHODIMP EventCatch(_Event** e) override;

    ComPtr<_Face> face;
    std::wstring maskTag;
    int frees = 0;
    /// Events with a lower id are ignored; at first, all of the framework's.
    LONG firstKeptId = 1000;
    std::function<HRESULT(_Event&)> onEvent;
    std::vector<ComPtr<_Event>> events;
};

/// Everything that the process sends to the debugger output while it exists.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    const std::string& text() const;

private:
    void* handler_;
};

/// A Face of the test's own, and an object of the client's whose references must all come back.
class FaceTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Opens the modeless window, whose first tick comes after two seconds.
    void open();
    ComPtr<_SystemTimer> newTimer();
    void add(_Modul* module);
    HRESULT send(LONG id, SAFEARRAY* tags = nullptr);

    ComPtr<_Face> face;
    ComPtr<Module> probe = makeCom<Module>();
};

}  // namespace client
