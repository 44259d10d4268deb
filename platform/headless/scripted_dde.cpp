/*
 * Plays a DDE host that is running, stopped or hanging as its caller decides. Requests are
 * answered on the spot, while news for links is posted to the loop. `links_` holds its entries
 * weakly; the subscription keeps a link alive, and `answered` records whether the link still waits
 * for its first answer.
 */
#include "platform/headless/scripted_dde.h"

#include <utility>

#include "platform/error.h"

namespace quavface::headless {

Subscription ScriptedDde::advise(const DdeItem& item, Listener listener) {
    if (refusesLinks) throw Error(Fault::OutOfMemory);
    std::erase_if(links_, [](const auto& link) { return link.expired(); });
    const auto link = std::make_shared<Link>(Link{item, std::move(listener)});
    links_.push_back(link);
    // A hanging host leaves the link waiting until `start`. A stopped one answers with `NoServer`,
    // and the link is dropped from the list.
    if (state_ != State::Hanging) answerNewLinks();
    // Clearing the listener also silences messages that are already posted, as those hold the link
    // too.
    return {link.get(), [link](void*) { link->listener = nullptr; }};
}

DdeValue ScriptedDde::request(const DdeItem& item, std::int32_t timeoutMs) {
    ++requestCount_;
    if (state_ == State::Hanging) {
        // Waiting for a hanging host costs the full timeout in virtual time.
        clock_.advance(timeoutMs);
        return {.fault = DdeFault::TimedOut};
    }
    if (!serves(item)) return {.fault = DdeFault::NoServer};
    const auto value = values_.find(item.name);
    return value == values_.end() ? DdeValue{.fault = DdeFault::Refused} : DdeValue{value->second};
}

void ScriptedDde::start() {
    state_ = State::Running;
    answerNewLinks();
}

void ScriptedDde::stop() {
    state_ = State::Stopped;
    for (const auto& link : links()) {
        // A link that had its answer loses a server; one still waiting never found any.
        send(link, {.fault = link->answered ? DdeFault::ServerDied : DdeFault::NoServer});
    }
    links_.clear();
}

void ScriptedDde::set(const std::wstring& item, const std::wstring& value) {
    values_[item] = value;
    for (const auto& link : links()) {
        if (link->item.name != item) continue;
        // While the host hangs, the link is marked as waiting again, so two changes in that time
        // lead to one message with the last value when `start` comes.
        if (state_ == State::Running) send(link, {value});
        // A hanging host catches up when it wakes.
        link->answered = state_ == State::Running;
    }
}

std::vector<std::wstring> ScriptedDde::linkedItems() const {
    std::vector<std::wstring> items;
    for (const auto& link : links()) items.push_back(link->item.name);
    return items;
}

bool ScriptedDde::serves(const DdeItem& item) const {
    return state_ == State::Running && item.service == L"pravik" && item.topic == L"machineswitch";
}

void ScriptedDde::answerNewLinks() {
    for (const auto& link : links()) {
        // Marks and tests in one step, so that no link gets its first answer twice.
        if (std::exchange(link->answered, true)) continue;
        if (!serves(link->item)) {
            std::erase_if(links_, [&](const auto& entry) { return entry.lock() == link; });
            // An item that is served but has no value yet sends nothing; its link hears of the
            // first `set`.
            send(link, {.fault = DdeFault::NoServer});
        } else if (const auto value = values_.find(link->item.name); value != values_.end()) {
            send(link, {value->second});
        }
    }
}

void ScriptedDde::send(const std::shared_ptr<Link>& link, DdeValue value) {
    loop_.post([link, value = std::move(value)] {
        // A copy, since the listener may drop its link.
        if (const auto listener = link->listener) listener(value);
    });
}

std::vector<std::shared_ptr<ScriptedDde::Link>> ScriptedDde::links() const {
    std::vector<std::shared_ptr<Link>> held;
    for (const auto& entry : links_) {
        // A posted message can keep a link alive after its subscription has ended, so the listener
        // is checked as well.
        if (auto link = entry.lock(); link && link->listener) held.push_back(std::move(link));
    }
    return held;
}

}  // namespace quavface::headless
