#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "core/face.h"

namespace quavface {

/// Sends numbered events, and checks with a witness at each end of the distribution that they all arrive:
/// once, in order, and at the far end too unless a receiver stopped them. Only closing may drop events.
class Ledger {
public:
    void send(Face& face) { face.EventSend(kNumbered, L"ledger", {++sent_}); }
    /// The number of an event that the ledger sent.
    static std::optional<std::int32_t> numberOf(const Event& e);

    /// Registers the witnesses that are not. Not to be called from a receiver.
    void watch(Face& face);
    /// A receiver has cleared the event, or a mask has failed on it.
    void stopped(const Event& e);
    /// No distribution is running.
    void expectNoneUnderway() const;

private:
    class Witness;
    static constexpr std::int32_t kNumbered = 5000;

    std::weak_ptr<Witness> first_;
    std::weak_ptr<Witness> last_;
    std::int32_t sent_ = 0;
    std::int32_t arrived_ = 0;
    /// The events up to this one may have passed while a witness was away.
    std::int32_t excused_ = 0;
    std::set<std::int32_t> underway_;
};

}  // namespace quavface
