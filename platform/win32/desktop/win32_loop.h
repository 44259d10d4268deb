#pragma once

#include <windows.h>

#include <memory>

#include "platform/message_loop.h"

namespace quavface::win32 {

/// The thread's message queue. Timers are window messages, so they tick in anybody's loop.
class Win32Loop final : public MessageLoop {
public:
    explicit Win32Loop(HINSTANCE module) : module_(module) {}

    void processPending() override;
    bool waitAndDispatch(std::optional<std::int32_t> timeoutMs) override;
    Subscription startTimer(std::int32_t intervalMs, std::function<void()> tick) override;

private:
    struct Timers;

    HINSTANCE module_;
    /// Made with the first timer, on the thread that wants it.
    std::shared_ptr<Timers> timers_;
};

}  // namespace quavface::win32
