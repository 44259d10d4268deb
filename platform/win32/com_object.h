#pragma once

#include <windows.h>

#include <unknwn.h>

#include <tuple>
#include <utility>

#include "platform/win32/com_ptr.h"

namespace quavface::win32 {

/// `IUnknown` for a class that implements `Interfaces`; the first of them is its identity. Make it with
/// `makeCom`.
template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = iid == __uuidof(IUnknown) ? unknown() : findInterface(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() override {
        if (--references_ > 0) return references_;
        references_ = kDying;
        delete this;
        return 0;
    }

    IUnknown* unknown() { return static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this); }

protected:
    virtual ~ComObject() = default;

    /// Override it to answer for the bases of the listed interfaces too.
    virtual void* findInterface(REFIID iid) {
        void* found = nullptr;
        ((found = iid == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }

private:
    /// Keeps a reference taken and dropped during the destructor from deleting the object again.
    static constexpr ULONG kDying = 0x40000000;

    ULONG references_ = 0;
};

template <class T, class... Args>
ComPtr<T> makeCom(Args&&... args) {
    return ComPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace quavface::win32
