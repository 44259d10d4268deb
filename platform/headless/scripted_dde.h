#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dde.h"
#include "platform/headless/virtual_clock.h"
#include "platform/headless/virtual_loop.h"

namespace quavface::headless {

/// DDE with one server, the host, which does as a test tells it. It is not running at first.
class ScriptedDde final : public Dde {
public:
    ScriptedDde(VirtualClock& clock, VirtualLoop& loop) : clock_(clock), loop_(loop) {}

    Subscription advise(const DdeItem& item, Listener listener) override;
    DdeValue request(const DdeItem& item, std::int32_t timeoutMs) override;

    /// Starts the host, or wakes a hanging one.
    void start();
    /// The host is gone, and its links with it.
    void stop();
    /// The host stays but answers nothing.
    void hang() { state_ = State::Hanging; }
    /// Gives an item a value, and sends it to the item's links. An item that was never set has none to read.
    void set(const std::wstring& item, const std::wstring& value);

    /// The items of the hot links that are held, oldest first.
    std::vector<std::wstring> linkedItems() const;
    int requestCount() const { return requestCount_; }

    /// No hot link can be made at all, as when the system has no room left for one.
    bool refusesLinks = false;

private:
    enum class State { Stopped, Running, Hanging };

    struct Link {
        DdeItem item;
        Listener listener;
        bool answered = false;
    };

    bool serves(const DdeItem& item) const;
    void answerNewLinks();
    void send(const std::shared_ptr<Link>& link, DdeValue value);
    std::vector<std::shared_ptr<Link>> links() const;

    VirtualClock& clock_;
    VirtualLoop& loop_;
    State state_ = State::Stopped;
    std::map<std::wstring, std::wstring> values_;
    std::vector<std::weak_ptr<Link>> links_;
    int requestCount_ = 0;
};

}  // namespace quavface::headless
