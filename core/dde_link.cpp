#include "core/dde_link.h"

#include <utility>

#include "platform/message_loop.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace quavface {
namespace {

/// The longest that the face stands still for a host that does not answer.
constexpr std::int32_t kReadTimeoutMs = 300;
constexpr std::int32_t kRetryMs = 2000;
/// No item comes near it. A longer value is invalid as a whole: cut short, it might pass for a good one.
constexpr std::size_t kLongestValue = 255;

}  // namespace

void DdeLink::SetLinkTopic(const std::wstring& serverAndTopic) {
    const auto parts = split(serverAndTopic, L'|');
    if (parts.size() != 2) throw Error(Fault::InvalidPropertyValue);
    item_.service = parts[0];
    item_.topic = parts[1];
}

void DdeLink::SetLinkCommand(LinkCommand command) {
    switch (command) {
    case LinkCommand::Notify:
    case LinkCommand::HotLink:
        failed_ = false;
        open(item_);
        break;
    case LinkCommand::Read: store(platform().dde->request(item_, kReadTimeoutMs)); break;
    case LinkCommand::Close: value_ = {}; [[fallthrough]];
    case LinkCommand::Stop: activity_ = nullptr; break;
    }
}

void DdeLink::open(const DdeItem& item) {
    activity_ = platform().dde->advise(item, [this, item](const DdeValue& value) {
        store(value);
        if (value.fault != DdeFault::None) return fail(item, value.fault);
        failed_ = false;
        int count = 0;
        DdeNotify.raise(count);
    });
}

void DdeLink::fail(const DdeItem& item, DdeFault fault) {
    activity_ = platform().loop->startTimer(kRetryMs, [this, item] { open(item); });
    if (std::exchange(failed_, true)) return;
    LinkFailed.raise(
        Error(static_cast<std::int32_t>(fault), join(L"Keine DDE-Verbindung zu ", item.service, L'|',
                                                     item.topic, L'!', item.name, L" (", fault, L')')));
}

void DdeLink::store(const DdeValue& value) {
    const DdeFault fault = value.text.size() > kLongestValue ? DdeFault::TooLong : value.fault;
    value_ = {fault == DdeFault::None ? value.text : L"#", fault};
}

}  // namespace quavface
