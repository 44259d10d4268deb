/*
 * Keeps an event's id, context and tags together with its send time and a running number, and
 * records who handled it. Touch and Clear build up a history that ToString and DistributeEnd put
 * into text; Clear only marks the event and keeps its contents.
 */
#include "core/event.h"

#include <utility>

#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "platform/error.h"
#include "platform/locale.h"
#include "platform/platform.h"

namespace quavface {
namespace {

constexpr int kEventTrace = 9520;
constexpr int kLastInstanceId = 9999;

// After 9999 comes 1 again, so the number tells apart only events that lie fewer than 9999 apart.
std::int32_t nextInstanceId() {
    int& last = process().lastEventInstance;
    last = last < kLastInstanceId ? last + 1 : 1;
    return last;
}

std::wstring TagToString(const Variant& tag) {
    const auto type = join(Padded{static_cast<int>(tag.type()), 2}, L':');
    // The length goes before the text, so its end can be found even when it contains line breaks:
    // "abc" follows a 3 in a field of six.
    if (const auto* text = tag.as<std::wstring>()) return join(type, Padded{std::ssize(*text), 6}, *text);
    if (const auto* flag = tag.as<bool>()) return join(type, *flag ? 1 : 0);
    return type + tag.text();
}

}  // namespace

Event::Event(std::int32_t id, std::wstring_view context, Tags tags)
    : context_(context),
      tags_(std::move(tags)),
      sendTime_(platform().clock->now()),
      id_(id),
      sendTick_(platform().clock->tickCount()),
      instanceId_(nextInstanceId()) {
    // Counted only once all members exist: if building one throws, the destructor does not run and
    // the count stays balanced.
    ++process().liveEvents;
}

Event::~Event() {
    // The count goes down inside the log call's argument, so taking out this line would also stop
    // the counting.
    LogInfo(kObjectCountTrace, L"Event remaining objects = ", --process().liveEvents);
}

const Variant& Event::Tag(int TagIdx) const {
    if (TagIdx < 0 || TagIdx >= TagCount()) throw Error(Fault::SubscriptOutOfRange);
    return tags_[TagIdx];
}

void Event::Touch(const std::wstring& Context) {
    LogInfo(kEventTrace, L"Touch: EventId -> ", id_, L" von ", Context, L" verarbeitet");
    touched_ = true;
    if (!touchHistory_.empty()) touchHistory_ += L", ";
    touchHistory_ += Context;
}

void Event::Clear() {
    LogInfo(kEventTrace, L"Clear: EventId -> ", id_, L" von ", touchHistory_, L" gelöscht");
    cleared_ = true;
    // The bar separates handlers before and after the clearing: A, B, Clear, then C gives "A, B|,
    // C".
    touchHistory_ += L'|';
}

std::wstring Event::ToString() const {
    std::wstring text;
    const auto line = [&](const auto&... pieces) { text += join(pieces..., L"\r\n"); };
    line(L"Id->", Padded{id_, 8});
    line(L"Mi->", context_.view());
    line(L"TagCount->", TagCount());
    for (int i = 0; i < TagCount(); ++i) line(L"Tag(", i, L")->", TagToString(tags_[i]));
    line(L"SendTime->", platform().locale->dateTimeText(platform().clock->localTime(sendTime_)));
    line(L"SendTick->", sendTick_);
    line(L"InstanceId->", instanceId_);
    line(L"TouchHistory->", touchHistory_);
    line();
    return text;
}

void Event::DistributeBegin() const {
    LogInfo(kEventTrace, L"DistributeBegin: EventId -> ", id_, L" wird verteilt.");
}

void Event::DistributeEnd() const {
    LogInfo(kEventTrace, L"DistributeEnd: EventId -> ", id_, L" wurde verteilt", [&]() -> std::wstring {
        if (!cleared_ && !touched_) return {};
        return join(L" und von ", touchHistory_, cleared_ ? L" verarbeitet und gelöscht!" : L" verarbeitet.");
    });
}

}  // namespace quavface
