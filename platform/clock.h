#pragma once

#include <cstdint>

namespace quavface {

/// A point in time, cheap to take: milliseconds since 1970 UTC.
enum class Instant : std::int64_t {};

/// A point in time on the wall clock.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the system started. Turns negative after 24.8 days and wraps after 49.7.
    virtual std::int32_t tickCount() const = 0;
    virtual Instant now() const = 0;
    virtual LocalTime localTime(Instant instant) const = 0;
};

}  // namespace quavface
