#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/message_loop.h"

namespace quavface::headless {

/// A message loop that never sleeps: waiting moves the virtual clock to whatever is due next.
class VirtualLoop final : public MessageLoop {
public:
    explicit VirtualLoop(VirtualClock& clock) : clock_(clock) {}

    void processPending() override;
    bool waitAndDispatch(std::optional<std::int32_t> timeoutMs) override;
    Subscription startTimer(std::int32_t intervalMs, std::function<void()> tick) override;

    /// Queues an action as a message, to arrive after `delayMs`.
    void post(std::function<void()> action, std::int64_t delayMs = 0);
    /// Runs the loop for that long; longer when a handler is still waiting then.
    void runFor(std::int64_t ms);
    void requestQuit() { quit_ = true; }

    /// A wait that no script can end any more was broken off: on a real machine it would hang.
    bool stalled() const { return stalled_; }
    /// How often a wait has gone round, to tell sleeping from spinning.
    std::int64_t waitCount() const { return waitCount_; }

private:
    struct Timer {
        std::int32_t interval;
        std::int64_t due;
        std::function<void()> tick;
    };

    /// Dispatches one message that is due; posted ones go before timers.
    bool dispatchOne(std::int64_t dueBy);
    /// Sleeps until a message is due, no longer than until `deadline`, and dispatches it.
    bool dispatchBy(std::int64_t deadline);
    std::shared_ptr<Timer> nextTimer();

    VirtualClock& clock_;
    std::multimap<std::int64_t, std::function<void()>> posted_;
    std::vector<std::weak_ptr<Timer>> timers_;
    std::int64_t lastScripted_ = 0;
    std::int64_t waitCount_ = 0;
    bool quit_ = false;
    bool stalled_ = false;
};

}  // namespace quavface::headless
