/*
 * Converts between instants, in milliseconds since the start of 1970, and calendar fields, without
 * any time zone. Setting the time moves only an offset and leaves the elapsed time alone.
 */
#include "platform/headless/virtual_clock.h"

#include <chrono>

namespace quavface::headless {

using namespace std::chrono;

VirtualClock::VirtualClock() {
    setLocalTime({2026, 3, 2, 6, 0, 0});
}

LocalTime VirtualClock::localTime(Instant instant) const {
    const sys_time<milliseconds> time{milliseconds(static_cast<std::int64_t>(instant))};
    // Rounds down before 1970 too: instant -1 falls on 31 December 1969 at 23:59:59.
    const auto midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{time - midnight};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

void VirtualClock::setLocalTime(const LocalTime& time) {
    const auto point = sys_days(year(time.year) / time.month / time.day) + hours(time.hour) +
                       minutes(time.minute) + seconds(time.second);
    // Takes off what `now` will add: with 500 ms elapsed, the offset lies 500 below the time that
    // was set.
    instantOffset_ = milliseconds(point.time_since_epoch()).count() - elapsed_;
}

}  // namespace quavface::headless
