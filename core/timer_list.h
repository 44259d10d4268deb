#pragma once

#include <cstdint>
#include <optional>

#include "core/roster.h"
#include "core/system_timer.h"

namespace quavface {

/// The system timers of a face, in the order they were made.
class TimerList {
public:
    SystemTimerPtr TimerNew();
    void TimerDelete(const SystemTimerPtr& timer);

    /// Lets every timer check its period.
    void poll() const;
    /// Milliseconds until the first timer is due; nothing when none is enabled.
    std::optional<std::int64_t> nextDue() const;

private:
    Roster<SystemTimer> timers_;
};

}  // namespace quavface
