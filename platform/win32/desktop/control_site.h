#pragma once

#include <windows.h>

#include <ocidl.h>

#include <memory>

#include "platform/graphics.h"
#include "platform/win32/com_object.h"

namespace quavface::win32 {

struct DesktopResources;

/// The container's side of one ActiveX control, which fills the window `host`. The control may keep the site
/// and call it after `close`.
class ControlSite final : public ComObject<IOleClientSite, IOleInPlaceSiteEx, IOleControlSite, IDispatch> {
public:
    ControlSite(std::shared_ptr<DesktopResources> resources, HWND host, ComPtr<IOleObject> control);

    /// Initialises the control and activates it in place; gives its own size.
    PixelSize open();
    void resize(PixelSize size);
    void activateUi();
    void close();
    /// Empty once it is closed.
    const ComPtr<IOleObject>& control() const { return control_; }

    STDMETHODIMP SaveObject() override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return none(moniker, E_NOTIMPL); }
    STDMETHODIMP GetContainer(IOleContainer** container) override { return none(container, E_NOINTERFACE); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return control_ ? S_OK : S_FALSE; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override;
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                  RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override;
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(const RECT*) override;
    STDMETHODIMP OnInPlaceActivateEx(BOOL* noRedraw, DWORD) override {
        if (noRedraw) *noRedraw = FALSE;
        return S_OK;
    }
    STDMETHODIMP OnInPlaceDeactivateEx(BOOL) override { return S_OK; }
    STDMETHODIMP RequestUIActivate() override { return S_OK; }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** extender) override { return none(extender, E_NOTIMPL); }
    STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override;
    /// The window has seen the key already.
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    // The ambient properties, which are asked for by number.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return none(count, S_OK); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override { return none(info, DISP_E_BADINDEX); }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID property, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* value, EXCEPINFO*,
                        UINT*) override;

private:
    template <class T>
    static HRESULT none(T* result, HRESULT status) {
        if (!result) return E_POINTER;
        *result = {};
        return status;
    }

    void* findInterface(REFIID iid) override;
    void place();

    std::shared_ptr<DesktopResources> resources_;
    HWND host_;
    ComPtr<IOleObject> control_;
    RECT area_{};
};

}  // namespace quavface::win32
