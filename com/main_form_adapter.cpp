#include "com/adapters.h"
#include "com/modul_members.h"
#include "com/window_members.h"
#include "forms/form.h"

namespace quavface::com {
namespace {

using WindowBase = ModulMembers<WindowMembers<Adapter<MainForm, ::MainForm, _MainForm, _Modul, _FaceForm>>>;

class MainFormAdapter final : public WindowBase {
public:
    using WindowBase::WindowBase;

    STDMETHODIMP FaceOpen(_Face** face, BSTR title, LONG* result) override {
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
        return call([](MainForm& window) { dynamic_cast<forms::Form&>(window).invokeResize(); });
    }
};

}  // namespace

win32::ComPtr<IUnknown> adapt(std::shared_ptr<MainForm> window) {
    return create<MainFormAdapter>(std::move(window));
}

}  // namespace quavface::com
