#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/object.h"
#include "platform/signal.h"
#include "platform/variant.h"

namespace quavface {

/// A software timer, polled by the master tick. A period counts from the end of the last `OnTimer`.
class SystemTimer final : public virtual Object {
public:
    std::wstring TypeName() const override { return L"SystemTimer"; }

    std::wstring TimerName;  ///< for the log only
    Variant Tag;             ///< the owner's
    Signal<> OnTimer;
    Subscription clientSinks;  ///< the COM clients of `OnTimer`, who listen for as long as the timer lives

    bool Enabled() const { return enabled_; }
    /// Switching on starts a period.
    void SetEnabled(bool value);
    std::int32_t Interval() const { return pInterval; }
    void SetInterval(std::int32_t milliseconds) { pInterval = milliseconds; }

    /// Raises `OnTimer` when it is due. The caller keeps the timer alive.
    void DoTimer();
    /// Milliseconds until the period is over; not above 0 once it is.
    std::int64_t remaining() const;

private:
    bool enabled_ = false;
    std::int32_t pInterval = 0;
    std::int32_t pLastTimerEvent = 0;
};

using SystemTimerPtr = std::shared_ptr<SystemTimer>;

}  // namespace quavface
