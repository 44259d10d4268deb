#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/compact_text.h"
#include "core/events_id.h"
#include "platform/clock.h"
#include "platform/object.h"
#include "platform/variant.h"

namespace quavface {

using Tags = std::vector<Variant>;

/// One notification, on its way from `Face::EventSend` to the receivers.
class Event final : public virtual Object {
public:
    Event(std::int32_t id, std::wstring_view context, Tags tags);
    ~Event() override;

    std::wstring TypeName() const override { return L"Event"; }

    std::int32_t Id() const { return id_; }
    int TagCount() const { return static_cast<int>(tags_.size()); }
    /// Counted from 0; raises an `Error` when there is no such tag.
    const Variant& Tag(int TagIdx) const;

    /// A receiver has handled the event.
    void Touch(const std::wstring& Context);
    /// No further receiver shall see the event.
    void Clear();
    bool IsCleared() const { return cleared_; }

    /// Raises an `Error` when a tag has no text form.
    std::wstring ToString() const;

    void DistributeBegin() const;
    void DistributeEnd() const;

private:
    CompactText<32> context_;
    Tags tags_;
    std::wstring touchHistory_;
    Instant sendTime_;
    std::int32_t id_;
    std::int32_t sendTick_;
    std::int32_t instanceId_;
    bool cleared_ = false;
    bool touched_ = false;
};

using EventPtr = std::shared_ptr<Event>;

}  // namespace quavface
