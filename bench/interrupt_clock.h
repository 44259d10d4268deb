#pragma once

#include <signal.h>
#include <sys/time.h>

#include <atomic>
#include <cstdint>
#include <ctime>

#include "platform/clock.h"
#include "platform/headless/virtual_clock.h"

namespace bench {

/// A clock that is read the way `GetTickCount` and `GetSystemTimeAsFileTime` are read on Windows: the clock
/// interrupt advances two values in memory, and a read is a load. Here the interrupt is an interval timer's
/// signal, and the values are the kernel's coarse clocks at that moment. Reading those clocks directly would
/// cost a call into the vDSO for every read, which the library on Windows does not pay.
class InterruptClock final : public quavface::Clock {
public:
    InterruptClock() {
        sample(SIGALRM);
        struct sigaction action {};
        action.sa_handler = sample;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGALRM, &action, &former_);
        setitimer(ITIMER_REAL, &kPeriod, nullptr);
    }
    InterruptClock(const InterruptClock&) = delete;
    InterruptClock& operator=(const InterruptClock&) = delete;
    ~InterruptClock() override {
        const itimerval stopped{};
        setitimer(ITIMER_REAL, &stopped, nullptr);
        sigaction(SIGALRM, &former_, nullptr);
    }

    std::int32_t tickCount() const override { return static_cast<std::int32_t>(tick_.load(kRead)); }
    quavface::Instant now() const override { return quavface::Instant{time_.load(kRead)}; }
    quavface::LocalTime localTime(quavface::Instant instant) const override {
        return quavface::headless::VirtualClock().localTime(instant);
    }

private:
    /// One millisecond, the finest period that Windows lets an application ask for.
    static constexpr itimerval kPeriod{{0, 1000}, {0, 1000}};
    static constexpr auto kRead = std::memory_order_relaxed;

    static std::int64_t ms(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
    }

    static void sample(int) {
        tick_.store(ms(CLOCK_MONOTONIC_COARSE), kRead);
        time_.store(ms(CLOCK_REALTIME_COARSE), kRead);
    }

    // Lock-free, so that the signal handler may write them.
    static inline std::atomic<std::int64_t> tick_{0};
    static inline std::atomic<std::int64_t> time_{0};
    static_assert(std::atomic<std::int64_t>::is_always_lock_free);

    struct sigaction former_ {};
};

}  // namespace bench
