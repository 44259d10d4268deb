/*
 * Declares the OLE interfaces through which a container hosts the box, kept apart from the box's
 * automation interface. The owning COM object passes its interface queries to find() and falls
 * back on its own interfaces when that returns null. Showing, moving and closing the window is the
 * real work here; many other methods give fixed answers.
 */
#pragma once

#include <windows.h>

#include <ocidl.h>

#include "com/embedded_box.h"
#include "com/part.h"
#include "platform/win32/com_ptr.h"

namespace quavface::com {

/// What makes the box an ActiveX control: a windowed one, active whenever it is visible, with nothing to
/// save.
class BoxEmbedding final : public Part<IOleObject, IOleInPlaceObject, IPersistStreamInit> {
public:
    BoxEmbedding(IUnknown& owner, EmbeddedBox& box);

    /// Null for an interface that is not among these.
    void* find(REFIID iid);

    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) override;
    STDMETHODIMP Close(DWORD) override;
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override;
    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override { return listeners_->Unadvise(cookie); }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** listeners) override { return listeners_->EnumAdvise(listeners); }
    STDMETHODIMP GetUserClassID(CLSID* clsid) override { return GetClassID(clsid); }
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
    // No list is offered, although DoVerb() accepts several of the predefined verbs.
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return OLEOBJ_E_NOVERBS; }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleInPlaceObject
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* place, const RECT*) override;
    // Nothing is left to undo, since DoVerb() treats UI activation as plain activation.
    STDMETHODIMP UIDeactivate() override { return S_OK; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

    // IPersistStreamInit
    STDMETHODIMP GetClassID(CLSID* clsid) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;
    STDMETHODIMP InitNew() override { return S_OK; }
    // S_FALSE means unchanged, so a container has no reason to call Save().
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    // Succeeds without reading, so the position in the stream does not move.
    STDMETHODIMP Load(IStream*) override { return S_OK; }
    STDMETHODIMP Save(IStream*, BOOL) override { return S_OK; }

private:
    void activate();

    // Not owned: whoever creates this part must keep the box alive for longer.
    EmbeddedBox& box_;
    SIZEL extent_;  ///< in hundredths of a millimetre
    win32::ComPtr<IOleClientSite> site_;
    // The site that was told of the activation; null while the box is inactive. It is separate
    // from `site_` because the container may set another site in the meantime, and the end must be
    // reported where the beginning was.
    win32::ComPtr<IOleInPlaceSite> activeIn_;
    win32::ComPtr<IOleAdviseHolder> listeners_;
};

}  // namespace quavface::com
