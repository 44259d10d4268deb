#pragma once

#include <memory>

#include "common/ui.h"

namespace sample {

/// A receiver of the face's events: the base of our modules and masks.
class Module : public ComObject<_Modul, IDispatch> {
public:
    explicit Module(const wchar_t* name) : name_(name) {}

    STDMETHODIMP init(_Face** face, VARIANT maskTag) final;
    STDMETHODIMP Free() final;
    STDMETHODIMP EventCatch(_Event** event) final;

    // The face calls through the vtable.
    STDMETHODIMP GetTypeInfoCount(UINT*) final { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) final { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) final { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) final {
        return E_NOTIMPL;
    }

protected:
    const wchar_t* name() const { return name_; }
    /// From `init` to `Free`.
    bool isAttached() const { return ui_ != nullptr; }
    const Ui& ui() const { return *ui_; }

    virtual void onInit(const Tags&) {}
    virtual void onEvent(long id, const Tags& tags) = 0;
    virtual void onFree() {}

private:
    const wchar_t* name_;
    std::shared_ptr<Ui> ui_;
};

}  // namespace sample
