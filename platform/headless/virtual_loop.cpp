#include "platform/headless/virtual_loop.h"

#include <algorithm>

namespace quavface::headless {
namespace {

/// How long a wait may go on after the last scripted action.
constexpr std::int64_t kPatienceMs = 10 * 60 * 1000;
/// As on Windows.
constexpr std::int32_t kShortestIntervalMs = 10;

}  // namespace

void VirtualLoop::processPending() {
    // The pump asks before every event, and nearly always there is nothing.
    if (posted_.empty() && timers_.empty()) return;
    const auto now = clock_.elapsed();
    while (dispatchOne(now)) {
    }
}

bool VirtualLoop::waitAndDispatch(std::optional<std::int32_t> timeoutMs) {
    ++waitCount_;
    const auto giveUp = lastScripted_ + kPatienceMs;
    if (clock_.elapsed() >= giveUp && posted_.empty()) stalled_ = true;
    if (quit_ || stalled_) return false;
    dispatchBy(timeoutMs ? clock_.elapsed() + *timeoutMs : giveUp);
    return true;
}

Subscription VirtualLoop::startTimer(std::int32_t intervalMs, std::function<void()> tick) {
    const auto interval = std::max(intervalMs, kShortestIntervalMs);
    const auto timer = std::make_shared<Timer>(Timer{interval, clock_.elapsed() + interval, std::move(tick)});
    timers_.push_back(timer);
    // A running tick keeps its timer alive, so dropping the subscription has to stop it too.
    return {timer.get(), [timer](void*) { timer->due = INT64_MAX; }};
}

void VirtualLoop::post(std::function<void()> action, std::int64_t delayMs) {
    const auto due = clock_.elapsed() + delayMs;
    lastScripted_ = std::max(lastScripted_, due);
    posted_.emplace(due, std::move(action));
}

void VirtualLoop::runFor(std::int64_t ms) {
    const auto end = clock_.elapsed() + ms;
    lastScripted_ = std::max(lastScripted_, end);
    while (dispatchBy(end)) {
    }
}

bool VirtualLoop::dispatchOne(std::int64_t dueBy) {
    if (!posted_.empty() && posted_.begin()->first <= dueBy) {
        posted_.extract(posted_.begin()).mapped()();
        return true;
    }
    const auto timer = nextTimer();
    if (!timer || timer->due > dueBy) return false;
    timer->due += ((clock_.elapsed() - timer->due) / timer->interval + 1) * timer->interval;
    timer->tick();
    return true;
}

bool VirtualLoop::dispatchBy(std::int64_t deadline) {
    auto wake = deadline;
    if (!posted_.empty()) wake = std::min(wake, posted_.begin()->first);
    if (const auto timer = nextTimer()) wake = std::min(wake, timer->due);
    clock_.advance(std::max<std::int64_t>(0, wake - clock_.elapsed()));
    return dispatchOne(std::min(clock_.elapsed(), deadline));
}

std::shared_ptr<VirtualLoop::Timer> VirtualLoop::nextTimer() {
    std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });
    std::shared_ptr<Timer> next;
    for (const auto& entry : timers_) {
        if (auto timer = entry.lock(); !next || timer->due < next->due) next = std::move(timer);
    }
    return next;
}

}  // namespace quavface::headless
