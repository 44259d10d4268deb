#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace quavface::headless {

/// Time that passes only when it is told to. The wall clock runs on UTC.
class VirtualClock final : public Clock {
public:
    VirtualClock();

    std::int32_t tickCount() const override { return static_cast<std::int32_t>(tickOffset_ + elapsed_); }
    Instant now() const override { return Instant{instantOffset_ + elapsed_}; }
    LocalTime localTime(Instant instant) const override;

    /// Milliseconds since the clock was made.
    std::int64_t elapsed() const { return elapsed_; }
    /// Time spent without looking at messages, as in a slow handler.
    void advance(std::int64_t ms) { elapsed_ += ms; }
    void setTickCount(std::int32_t tick) { tickOffset_ = tick - elapsed_; }
    void setLocalTime(const LocalTime& time);

private:
    std::int64_t elapsed_ = 0;
    std::int64_t tickOffset_ = 1'000'000;
    std::int64_t instantOffset_ = 0;
};

}  // namespace quavface::headless
