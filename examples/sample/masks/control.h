#pragma once

#include <oleidl.h>

#include "common/module.h"

namespace sample {

/// A module that is also an ActiveX control: a child window, active in place in the frame that the face gives
/// it.
class Control : public Module, public IOleObject, public IOleInPlaceObject, public IOleInPlaceActiveObject {
public:
    /// `extent`, in pixels, is the size it asks for when it is not added at full size.
    Control(const wchar_t* name, SIZE extent);

    STDMETHODIMP QueryInterface(REFIID iid, void** out) final { return Module::QueryInterface(iid, out); }
    STDMETHODIMP_(ULONG) AddRef() final { return Module::AddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return Module::Release(); }

    STDMETHODIMP SetClientSite(IOleClientSite* site) final;
    STDMETHODIMP GetClientSite(IOleClientSite** site) final { return site_.CopyTo(site); }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) final;
    STDMETHODIMP GetExtent(DWORD, SIZEL* extent) final;
    STDMETHODIMP SetExtent(DWORD, SIZEL* extent) final;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT* area) final;
    STDMETHODIMP Close(DWORD) final { return InPlaceDeactivate(); }
    STDMETHODIMP GetWindow(HWND* window) final;
    STDMETHODIMP SetObjectRects(const RECT* area, const RECT*) final;
    STDMETHODIMP UIDeactivate() final;
    STDMETHODIMP InPlaceDeactivate() final;
    STDMETHODIMP TranslateAccelerator(MSG* key) final;

    // What only an object embedded in a document needs.
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) final { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) final { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) final { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) final { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) final { return E_NOTIMPL; }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) final { return OLE_S_USEREG; }
    STDMETHODIMP Update() final { return S_OK; }
    STDMETHODIMP IsUpToDate() final { return S_OK; }
    STDMETHODIMP GetUserClassID(CLSID*) final { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) final { return OLE_S_USEREG; }
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) final { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) final { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) final { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) final { return E_NOTIMPL; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) final { return E_NOTIMPL; }
    STDMETHODIMP ReactivateAndUndo() final { return INPLACE_E_NOTUNDOABLE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) final { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) final { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) final { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) final { return S_OK; }

protected:
    HWND window() const { return window_; }
    void repaint() const { InvalidateRect(window_, nullptr, FALSE); }
    /// Gives a text box the keyboard, with its text selected.
    static void focus(HWND field);

    virtual void onPaint(HDC dc) = 0;
    virtual void onResize() {}

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void* findInterface(REFIID iid) final;
    void createWindow(const RECT& area);
    void takeKeyboard();
    void focusNextChild(bool backwards) const;

    SIZEL extent_;
    ComPtr<IOleClientSite> site_;
    /// Set while there is a window.
    ComPtr<IOleInPlaceSite> place_;
    HWND window_ = nullptr;
    bool uiActive_ = false;
};

}  // namespace sample
