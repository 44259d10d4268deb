/*
 * Presents a native Device to COM clients, with calls going in and events coming out. The members
 * forward to the native object, while adapt() links its events to the sinks that the adapter's
 * connection point serves.
 */
#include "com/adapter.h"
#include "com/adapters.h"
#include "com/connection_point.h"

namespace quavface::com {
namespace {

// Listeners tell the events apart by these numbers, so they must agree with `__Device`.
constexpr DISPID kLevelHasChanged = 1;
constexpr DISPID kZULActive = 2;
constexpr DISPID kVrmReady = 3;

class DeviceAdapter final : public WithEvents<Adapter<Device, ::Device, _Device>> {
public:
    using WithEvents::WithEvents;

    STDMETHODIMP init(_Face* face) override { return call(&Device::init, face); }
    STDMETHODIMP Free() override { return call(&Device::Free); }
    STDMETHODIMP get_CurrentLevel(short* result) override { return fetch(result, &Device::CurrentLevel); }
    STDMETHODIMP get_GetVrmVersion(BSTR* result) override { return fetch(result, &Device::GetVrmVersion); }
};

}  // namespace

win32::ComPtr<IUnknown> adapt(std::shared_ptr<Device> device) {
    auto sinks = std::make_shared<Sinks>(__uuidof(__Device));
    // The events have to be linked before `device` is moved into the adapter below.
    sinks->relay<std::int16_t>(device->LevelHasChanged, kLevelHasChanged);
    sinks->relay<bool>(device->ZULActive, kZULActive);
    sinks->relay<bool>(device->VrmReady, kVrmReady);
    return create<DeviceAdapter>(std::move(device), std::move(sinks));
}

}  // namespace quavface::com
