/*
 * Stores ids as text and compares them as text: an accepted "007" counts, yet contains(7) searches
 * for "7".
 */
#include "core/event_id_list.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quavface {

void EventIdList::add(std::wstring_view text) {
    if (ignoreError([&] { toInt32(toNumber(text)); })) entries_.emplace(text);
}

bool EventIdList::contains(std::int32_t eventId) const {
    return !entries_.empty() && entries_.contains(join(eventId));
}

}  // namespace quavface
