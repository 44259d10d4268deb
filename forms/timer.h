#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/signal.h"

namespace quavface::forms {

/// A periodic timer of the message loop. It ticks while it is enabled and its interval is above 0; a change
/// of either starts the period anew. The handler may destroy it.
class Timer {
public:
    explicit Timer(std::wstring name = {}, std::int32_t interval = 0)
        : name_(std::move(name)), interval_(interval) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::wstring& Name() const { return name_; }
    /// In milliseconds.
    std::int32_t Interval() const { return interval_; }
    void SetInterval(std::int32_t interval);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    void restart();

    std::wstring name_;
    std::int32_t interval_;
    bool enabled_ = false;
    Subscription running_;
};

}  // namespace quavface::forms
