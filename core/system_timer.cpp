/*
 * Runs a timer by polling a 32-bit millisecond tick count: `DoTimer` raises `OnTimer` once
 * `remaining` is no longer above 0, then starts the next period. Periods missed between polls are
 * not made up.
 */
#include "core/system_timer.h"

#include <limits>

#include "core/support/log_modules.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/platform.h"

namespace quavface {

void SystemTimer::SetEnabled(bool value) {
    // Enabling a timer that already runs does not restart its period.
    if (value && !enabled_) pLastTimerEvent = platform().clock->tickCount();
    enabled_ = value;
}

void SystemTimer::DoTimer() {
    if (!enabled_ || remaining() > 0) return;
    try {
        OnTimer.raise();
    } catch (const Error& error) {
        LogError(kTimerAndBoxModule, 5, L"SystemTimer.DoTimer() TimerName:=", TimerName, L" ",
                 error.description());
    }
    // Also reached after an `Error`, so a failing handler waits a full interval before it is
    // called again.
    pLastTimerEvent = platform().clock->tickCount();
}

std::int64_t SystemTimer::remaining() const {
    std::int64_t elapsed = SystemFunctions::TickDiff(pLastTimerEvent, platform().clock->tickCount());
    if (elapsed < 0) elapsed += std::numeric_limits<std::int32_t>::max();
    return pInterval - elapsed;
}

}  // namespace quavface
