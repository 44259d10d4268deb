/*
 * Stands in for the frame of a container when a control asks for one: it names one window, refuses
 * border space, and lets calls about menus, status text and modeless state succeed without effect.
 * The window is only borrowed and must outlast the use of its handle.
 */
#pragma once

#include <windows.h>

#include <oleidl.h>

#include "platform/win32/com_object.h"

namespace quavface::win32 {

/// The outermost window as a hosted control sees it: it has no room for the control's tools or menus.
class ControlFrame final : public ComObject<IOleInPlaceFrame> {
public:
    explicit ControlFrame(HWND window) : window_(window) {}

    STDMETHODIMP GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = window_;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return S_OK; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE tells the control that the frame made no use of the key, so the control may go on
    // with it.
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

private:
    // Both bases lie on the single line of inheritance that leads to IOleInPlaceFrame, so the
    // pointer found for that interface serves a request for either.
    void* findInterface(REFIID iid) override {
        const bool isBase = iid == __uuidof(IOleWindow) || iid == __uuidof(IOleInPlaceUIWindow);
        return ComObject::findInterface(isBase ? __uuidof(IOleInPlaceFrame) : iid);
    }

    HWND window_;
};

}  // namespace quavface::win32
