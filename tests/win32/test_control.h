#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <oleidl.h>

#include <functional>
#include <string>

#include "platform/win32/com_object.h"

namespace quavface::win32 {

constexpr auto kTestControl = L"quavfaceTests.Control";

/// Makes a COM object an ActiveX control with one ANSI window. It is its own class factory, and every
/// instance is itself.
template <class Base = ComObject<IUnknown>>
class TestControl : public Base, public IOleObject, public IOleInPlaceActiveObject, public IClassFactory {
public:
    /// Until `withdraw`, the ProgID `kTestControl` gives this object.
    void offer() {
        constexpr auto kClsid = L"{6D0E5A43-8B0C-4F0B-9E57-2C51B7A4D913}";
        CLSID clsid{};
        CLSIDFromString(kClsid, &clsid);
        // The entry stays: another test program may be using it.
        RegSetValueW(HKEY_CLASSES_ROOT, (kTestControl + std::wstring(L"\\CLSID")).c_str(), REG_SZ, kClsid, 0);
        ASSERT_HRESULT_SUCCEEDED(CoRegisterClassObject(clsid, this->unknown(), CLSCTX_INPROC_SERVER,
                                                       REGCLS_MULTIPLEUSE, &cookie_));
    }
    void withdraw() { CoRevokeClassObject(cookie_); }

    HWND window = nullptr;
    std::function<void(UINT message, WPARAM wParam)> onMessage = [](UINT, WPARAM) {};
    std::function<bool(const MSG&)> takesKey = [](const MSG&) { return false; };

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return Base::QueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return Base::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return Base::Release(); }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override {
        return QueryInterface(iid, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    STDMETHODIMP DoVerb(LONG, MSG*, IOleClientSite*, LONG, HWND host, const RECT*) override {
        if (window) return S_OK;
        const WNDCLASSA description{.lpfnWndProc = procedure, .lpszClassName = "TestControl"};
        RegisterClassA(&description);
        window = CreateWindowA(description.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host,
                               nullptr, nullptr, nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return S_OK;
    }
    STDMETHODIMP Close(DWORD) override {
        DestroyWindow(std::exchange(window, nullptr));
        return S_OK;
    }
    STDMETHODIMP TranslateAccelerator(MSG* key) override { return takesKey(*key) ? S_OK : S_FALSE; }
    STDMETHODIMP SetClientSite(IOleClientSite*) override { return S_OK; }

    STDMETHODIMP GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return E_NOTIMPL; }
    STDMETHODIMP IsUpToDate() override { return E_NOTIMPL; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
    STDMETHODIMP GetWindow(HWND*) override { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnableModeless(BOOL) override { return E_NOTIMPL; }

protected:
    void* findInterface(REFIID iid) override {
        if (iid == IID_IOleObject) return static_cast<IOleObject*>(this);
        if (iid == IID_IOleInPlaceActiveObject) return static_cast<IOleInPlaceActiveObject*>(this);
        if (iid == IID_IClassFactory) return static_cast<IClassFactory*>(this);
        return Base::findInterface(iid);
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (auto* self = reinterpret_cast<TestControl*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
            self->onMessage(message, wParam);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    DWORD cookie_ = 0;
};

}  // namespace quavface::win32
