#include "core/event_queue.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/event_distribution.h"
#include "core/face_trap.h"
#include "core/recycling_allocator.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/message_loop.h"
#include "platform/platform.h"
#include "platform/scope_exit.h"

namespace quavface {
namespace {

/// Taken events that may stay at the front of the queue's storage.
constexpr std::size_t kCompactAfter = 256;

/// Polls the timers for a wait loop, which cannot count on the master tick: that begins only after two
/// seconds.
class TimerPacer {
public:
    explicit TimerPacer(const TimerList& timers) : timers_(timers) {}

    void pollIfDue() {
        if (pause() > 0) return;
        timers_.poll();
        polled_ = true;
        lastPoll_ = platform().clock->tickCount();
    }

    /// How long the loop may sleep; nothing when only a message can bring work.
    std::optional<std::int32_t> sleepLimit() const {
        const auto due = timers_.nextDue();
        if (!due) return std::nullopt;
        return static_cast<std::int32_t>(std::max<std::int64_t>({*due, pause(), 1}));
    }

private:
    static constexpr std::int32_t kPauseMs = 11;

    std::int32_t pause() const {
        return polled_ ? kPauseMs - SystemFunctions::TickDiff(lastPoll_, platform().clock->tickCount()) : 0;
    }

    const TimerList& timers_;
    bool polled_ = false;
    std::int32_t lastPoll_ = 0;
};

}  // namespace

/// One running wait. It counts towards `ModalActive` until it ends.
class EventQueue::Wait {
public:
    explicit Wait(std::vector<Wait*>& waits) : waits_(waits) {
        waits_.push_back(this);
        ++process().waitingBoxes;
    }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait() {
        end();
        waits_.pop_back();
    }

    bool ended() const { return ended_; }
    void end() {
        if (!std::exchange(ended_, true)) --process().waitingBoxes;
    }

private:
    std::vector<Wait*>& waits_;
    bool ended_ = false;
};

void EventQueue::EventSend(std::int32_t id, std::wstring_view context, const TagReader& readTags) {
    // Made once: its texts would otherwise be measured at every send.
    static constexpr ErrorTrap kTrap = faceTrap(4, L".EventSend() ");
    LogInfo(kFaceModule, L"Face.EventSend( EventId:", id, L",  EventContext:", context, L") ");
    kTrap.step([&] {
        events_.push_back(std::allocate_shared<Event>(RecyclingAllocator<Event>{}, id, context, readTags()));
    });
}

void EventQueue::EventQueueRun() {
    if (busy_) return;
    const auto running = scopedValue(busy_, true);
    distributeAll();
}

void EventQueue::distributeAll() {
    while (const auto e = next()) EventDistribute(e, modules_, masks_);
}

EventPtr EventQueue::EventQueueLoop(std::span<const std::int32_t> waitIds) {
    if (waitIds.empty()) {  // nothing to wait for: one pass until the queue is empty
        distributeAll();
        return nullptr;
    }
    // The master tick's pump stands back, or it would hand the answer to the modules.
    const auto running = scopedValue(busy_, true);
    Wait wait(waits_);
    if (shut_) wait.end();
    TimerPacer timers(timers_);
    do {
        if (!wait.ended()) timers.pollIfDue();
        while (!wait.ended()) {
            auto e = next();
            if (!e) break;
            if (std::ranges::count(waitIds, e->Id()) > 0) {
                e->DistributeEnd();
                return e;
            }
            EventDistribute(e, modules_, masks_);
        }
    } while (!wait.ended() && platform().loop->waitAndDispatch(timers.sleepLimit()));
    return nullptr;
}

void EventQueue::endWaits() {
    for (Wait* wait : waits_) wait->end();
}

void EventQueue::clear() {
    head_ = 0;
    // Taken out first: the destructor of a tag may send an event.
    std::exchange(events_, {});
}

EventPtr EventQueue::next() {
    if (head_ == events_.size()) return nullptr;
    platform().loop->processPending();
    if (head_ == events_.size()) return nullptr;  // a message has opened a box, or closed the face
    auto e = std::move(events_[head_++]);
    if (head_ == events_.size()) {
        events_.clear();
        head_ = 0;
    } else if (head_ >= kCompactAfter && head_ * 2 >= events_.size()) {
        // A queue that is never quite empty does not grow without end either.
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    return e;
}

}  // namespace quavface
