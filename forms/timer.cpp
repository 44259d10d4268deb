#include "forms/timer.h"

#include <utility>

#include "platform/message_loop.h"
#include "platform/platform.h"

namespace quavface::forms {

void Timer::SetInterval(std::int32_t interval) {
    if (std::exchange(interval_, interval) != interval) restart();
}

void Timer::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) restart();
}

void Timer::restart() {
    running_.reset();
    if (!enabled_ || interval_ <= 0) return;
    running_ = platform().loop->startTimer(interval_, [this] {
        if (const auto handler = OnTimer) handler();
    });
}

}  // namespace quavface::forms
