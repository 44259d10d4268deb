#pragma once

#include "platform/clock.h"

namespace quavface::win32 {

class Win32Clock final : public Clock {
public:
    std::int32_t tickCount() const override;
    Instant now() const override;
    LocalTime localTime(Instant instant) const override;
};

}  // namespace quavface::win32
