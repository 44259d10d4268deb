/*
 * Holds the timers of a face, polls them in turn and tells how long the caller can wait until the
 * next one is due.
 */
#include "core/timer_list.h"

namespace quavface {

SystemTimerPtr TimerList::TimerNew() {
    return timers_.append(std::make_shared<SystemTimer>())->item;
}

void TimerList::TimerDelete(const SystemTimerPtr& timer) {
    if (const auto entry = timers_.find(timer)) timers_.remove(entry);
}

void TimerList::poll() const {
    // A snapshot, because an `OnTimer` handler may add or delete timers during the loop.
    const auto entries = timers_.snapshot();
    for (const auto& entry : *entries) {
        if (const auto timer = entry->callee()) timer->DoTimer();
    }
}

std::optional<std::int64_t> TimerList::nextDue() const {
    std::optional<std::int64_t> next;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const SystemTimer& timer = *timers_[i]->item;
        // An overdue timer makes the result negative: interval 100 with 130 elapsed gives -30.
        if (timer.Enabled()) next = std::min(timer.remaining(), next.value_or(INT64_MAX));
    }
    return next;
}

}  // namespace quavface
