#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/signal.h"

namespace quavface {

/// The messages of the user-interface thread. Loops nest freely.
class MessageLoop {
public:
    virtual ~MessageLoop() = default;

    /// Dispatches the messages that are waiting, and returns.
    virtual void processPending() = 0;

    /// Sleeps until a message comes, at most `timeoutMs` when that is given, and dispatches it.
    /// False when the thread has been asked to quit; the request stays for the loops further out.
    virtual bool waitAndDispatch(std::optional<std::int32_t> timeoutMs) = 0;

    /// Calls `tick` from the loop every `intervalMs`, also from a loop nested in `tick` itself. Missed ticks
    /// are not made up. The timer may be dropped from inside `tick`.
    [[nodiscard]] virtual Subscription startTimer(std::int32_t intervalMs, std::function<void()> tick) = 0;
};

}  // namespace quavface
