#pragma once

#include <windows.h>

#include <unknwn.h>

namespace quavface::com {

/// Further interfaces of a COM object, kept in a member of it. They share the owner's `IUnknown`.
template <class... Interfaces>
class Part : public Interfaces... {
public:
    explicit Part(IUnknown& owner) : owner_(owner) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) final {
        return owner_.QueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() final { return owner_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return owner_.Release(); }

private:
    IUnknown& owner_;
};

}  // namespace quavface::com
