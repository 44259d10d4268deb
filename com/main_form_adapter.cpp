/*
 * Offers a native MainForm to COM clients, as a window and as a module in one object. Most calls
 * go straight to the native window. Late-bound calls get one extra check: GetIDsOfNames and Invoke
 * hide invokeResize unless the native window is a ResizeByName, so a client that probes for the
 * name sees it just where it has an effect.
 */
#include <algorithm>

#include "com/adapters.h"
#include "com/modul_members.h"
#include "com/window_members.h"
#include "core/support/window_hook.h"

namespace quavface::com {
namespace {

using WindowBase = ModulMembers<WindowMembers<Adapter<MainForm, ::MainForm, _MainForm, _Modul, _FaceForm>>>;

class MainFormAdapter final : public WindowBase {
public:
    using WindowBase::WindowBase;

    STDMETHODIMP FaceOpen(_Face** face, BSTR title, LONG* result) override {
        // The window cannot open without a face, hence required and not in.
        return fetch(result, [&](MainForm& window) { return window.FaceOpen(required(face), in(title)); });
    }
    STDMETHODIMP FaceClose(LONG* result) override { return fetch(result, &MainForm::FaceClose); }
    STDMETHODIMP KeyUpdate(LONG keyIdx, BSTR text, VARIANT_BOOL enabled, VARIANT_BOOL selected) override {
        return call(&MainForm::KeyUpdate, keyIdx, text, enabled, selected);
    }
    STDMETHODIMP MaskAddOnTop(BSTR* progId, short* number, VARIANT_BOOL* fullSize, _Modul** result) override {
        return fetch(result, &MainForm::MaskAddOnTop, progId, number, fullSize);
    }

    /// The soft keys are not COM objects, so whatever a client holds carries its own properties.
    STDMETHODIMP GetActiveControl(IDispatch** control, IDispatch** result) override {
        return answer(result, [&] { return adoptObject(control ? *control : nullptr); });
    }
    STDMETHODIMP invokeResize() override {
        // The namespace is needed, since the plain name would find this method.
        return call([](MainForm& window) { quavface::invokeResize(window); });
    }

    // Only a window that lays itself out by name answers to the name.
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        const HRESULT result = WindowBase::GetIDsOfNames(iid, names, count, locale, ids);
        // The first name is the member, and the others are its parameters. The base class resolves
        // them first; if the member is the hidden one, all the ids are withdrawn again, as COM
        // expects for an unknown name.
        if (SUCCEEDED(result) && !resizesByName() && ids[0] == invokeResizeId()) {
            std::fill(ids, ids + count, DISPID_UNKNOWN);
            return DISP_E_UNKNOWNNAME;
        }
        return result;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* arguments,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        // A client may use an id that it got elsewhere, such as from the type library, so hiding
        // the name alone is not enough.
        if (id == invokeResizeId() && !resizesByName()) return DISP_E_MEMBERNOTFOUND;
        return WindowBase::Invoke(id, iid, locale, flags, arguments, result, exception, badArgument);
    }

private:
    bool resizesByName() const { return dynamic_cast<const ResizeByName*>(&native()) != nullptr; }

    static DISPID invokeResizeId() {
        // The id is the same for all windows, so the type library is asked once. If the lookup
        // fails, the id stays DISPID_UNKNOWN.
        static const DISPID id = [] {
            const wchar_t* name = L"invokeResize";
            DISPID found = DISPID_UNKNOWN;
            typeInfo(__uuidof(_FaceForm))->GetIDsOfNames(const_cast<LPOLESTR*>(&name), 1, &found);
            return found;
        }();
        return id;
    }
};

}  // namespace

win32::ComPtr<IUnknown> adapt(std::shared_ptr<MainForm> window) {
    return create<MainFormAdapter>(std::move(window));
}

}  // namespace quavface::com
