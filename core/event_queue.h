#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "core/module_registry.h"
#include "core/tag_reader.h"
#include "core/timer_list.h"

namespace quavface {

/// The events of a face that wait, first in, first out, and the two pumps that distribute them.
/// Whoever runs a pump keeps the face alive.
class EventQueue {
public:
    EventQueue(const ModuleRegistry& modules, const Receivers& masks, const TimerList& timers)
        : modules_(modules), masks_(masks), timers_(timers) {}

    using TagReader = quavface::TagReader;

    /// Queues an event. When its tags cannot be read, that is logged and nothing is queued.
    void EventSend(std::int32_t id, std::wstring_view context, const TagReader& readTags);

    /// Distributes until the queue is empty. Does nothing while a pump runs further out.
    void EventQueueRun();

    /// The wait of a modal box: keeps the face running until an event with one of the ids is next, and
    /// returns that event undistributed. Null when the face closes or the thread is asked to quit. Without
    /// ids it distributes until the queue is empty and returns null.
    EventPtr EventQueueLoop(std::span<const std::int32_t> waitIds);

    /// Every running wait returns null as soon as control comes back to it.
    void endWaits();
    /// As `endWaits`, and until `reopen` every wait that begins returns null at once.
    void shut() {
        endWaits();
        shut_ = true;
    }
    void reopen() { shut_ = false; }
    void clear();

private:
    class Wait;

    void distributeAll();
    /// The next event, once the pending window messages have run; null when there is none.
    EventPtr next();

    const ModuleRegistry& modules_;
    const Receivers& masks_;
    const TimerList& timers_;
    /// First in, first out: the next one stands at `head_`. Emptied, it keeps its storage for the next burst.
    std::vector<EventPtr> events_;
    std::size_t head_ = 0;
    std::vector<Wait*> waits_;
    bool busy_ = false;
    bool shut_ = false;
};

}  // namespace quavface
