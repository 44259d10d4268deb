/*
 * Follows each numbered event from a witness at the front of the distribution to one at its end.
 * The first checks the order and notes the number as underway; the last, or a receiver that stops
 * the event, strikes it off. Numbers up to excused_ are exempt from the checks for loss.
 */
#include "tests/endurance/ledger.h"

#include <gtest/gtest.h>

namespace quavface {

// Keeps a reference to the ledger, which therefore has to outlive it.
class Ledger::Witness final : public Modul {
public:
    Witness(Ledger& ledger, bool isFirst) : ledger_(ledger), isFirst_(isFirst) {}

    std::wstring TypeName() const override { return L"Witness"; }
    void init(const std::shared_ptr<Face>&, const Variant&) override {}
    // Closing may drop events, so every number is excused until watch() registers new witnesses.
    void Free() override { ledger_.excused_ = INT32_MAX; }

    void EventCatch(const EventPtr& e) override {
        const auto number = numberOf(*e);
        if (!number) return;
        if (!isFirst_) {
            EXPECT_TRUE(ledger_.underway_.erase(*number) == 1 || *number <= ledger_.excused_) << *number;
            return;
        }
        EXPECT_GT(*number, ledger_.arrived_) << "twice, or out of order";
        // With arrived_ at 7 and excused_ at 5, number 8 passes, but 9 fails because 8 is missing.
        EXPECT_LE(*number - 1, std::max(ledger_.arrived_, ledger_.excused_)) << "one before it was lost";
        ledger_.arrived_ = *number;
        ledger_.underway_.insert(*number);
    }

private:
    Ledger& ledger_;
    bool isFirst_;
};

std::optional<std::int32_t> Ledger::numberOf(const Event& e) {
    if (e.Id() != kNumbered) return std::nullopt;
    return *e.Tag(0).as<std::int32_t>();
}

void Ledger::watch(Face& face) {
    // If either witness is gone, both are replaced, so that they start from the same state.
    if (!first_.expired() && !last_.expired()) return;
    face.ModuleUnregister(first_.lock());
    face.ModuleUnregister(last_.lock());
    const auto first = std::make_shared<Witness>(*this, true);
    const auto last = std::make_shared<Witness>(*this, false);
    face.PreEventModuleRegister(first);
    face.ModuleRegister(last);
    first_ = first;
    last_ = last;
    excused_ = sent_;
    underway_.clear();
}

void Ledger::stopped(const Event& e) {
    if (const auto number = numberOf(e)) underway_.erase(*number);
}

void Ledger::expectNoneUnderway() const {
    EXPECT_TRUE(underway_.upper_bound(excused_) == underway_.end())
        << "lost on its way: " << *underway_.rbegin();
}

}  // namespace quavface
