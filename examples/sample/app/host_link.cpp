#include "app/host_link.h"

#include "common/ids.h"
#include "common/report.h"

namespace sample {
namespace {

enum DeviceEvent : DISPID { kLevelHasChanged = 1, kZULActive = 2, kVrmReady = 3 };

constexpr long kReadyColor = RGB(130, 210, 140);
constexpr long kNotReadyColor = RGB(255, 190, 70);

}  // namespace

void HostLink::onEvent(long id, const Tags&) {
    // Not earlier: what the device does depends on the style of the open face.
    if (id != eFaceStartup) return;
    device_ = create<_Device>(__uuidof(Device));
    connection_.emplace(device_.Get(), __uuidof(__Device),
                        [this](DISPID event, const _variant_t& value) { onDeviceEvent(event, value); });
    check(device_->init(ui().face().Get()));
}

void HostLink::onFree() {
    connection_.reset();
    if (const auto device = std::move(device_)) check(device->Free());
}

void HostLink::onDeviceEvent(DISPID event, const _variant_t& value) {
    switch (event) {
    case kLevelHasChanged:
        level_ = value;
        report(L"LevelHasChanged ", level_);
        break;
    case kZULActive:
        active_ = value;
        report(L"ZULActive ", active_);
        break;
    case kVrmReady:
        ready_ = value;
        report(L"VrmReady ", ready_);
        break;
    }
    _variant_t color(ready_ ? kReadyColor : kNotReadyColor);
    check(
        ui().face()->WriteInfoBox(Bstr(level_ < 0 ? L"?" : std::to_wstring(level_)).ref(), nullptr, &color));
    ui().send(kMachineChanged, state());
}

}  // namespace sample
