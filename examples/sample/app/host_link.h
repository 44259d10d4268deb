#pragma once

#include <optional>

#include "app/connection.h"
#include "common/module.h"

namespace sample {

/// Follows the machine's operator software through a `Device`, and announces it as kMachineChanged.
class HostLink final : public Module {
public:
    HostLink() : Module(L"HostLink") {}

    Tags state() const { return {level_, active_, ready_}; }

private:
    void onEvent(long id, const Tags& tags) override;
    void onFree() override;
    void onDeviceEvent(DISPID event, const _variant_t& value);

    ComPtr<_Device> device_;
    std::optional<Connection> connection_;
    long level_ = -1;
    bool active_ = false;
    bool ready_ = false;
};

}  // namespace sample
