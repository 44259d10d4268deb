#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/system_timer.h"

namespace quavface {

class Face;

/// A system timer that leaves its face together with its owner. While there is none, switching does nothing.
class OwnedTimer {
public:
    OwnedTimer() = default;
    OwnedTimer(const OwnedTimer&) = delete;
    OwnedTimer& operator=(const OwnedTimer&) = delete;
    ~OwnedTimer() { release(); }

    /// Makes the timer, switched off. `owner` is kept alive while `onTimer` runs.
    void create(Face& face, Object& owner, std::wstring name, std::int32_t intervalMs,
                std::function<void()> onTimer);
    void release();

    /// Begins a new period, also when the timer is running.
    void restart();
    /// A running timer keeps its period.
    void SetEnabled(bool enabled);
    void SetInterval(std::int32_t intervalMs);

private:
    std::weak_ptr<Face> face_;
    SystemTimerPtr timer_;
    Subscription subscription_;
};

}  // namespace quavface
