/*
 * Checks a DDE link against a scripted host on a simulated clock. The fixture points the link at
 * one item, and its subscriptions write each value or failure to one list. A test changes the
 * host, lets the loop run and compares what was heard since the last look.
 */
#include "core/dde_link.h"

#include <gmock/gmock.h>

#include <utility>

#include "tests/fixtures/headless_test.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DdeLinkTest : public HeadlessTest {
protected:
    DdeLinkTest() {
        link->SetLinkTopic(kHostLinkTopic);
        link->SetLinkItem(L"LANGPREFIX");
        setLanguage(L"UK");
    }

    void setLanguage(const std::wstring& value) { machine.dde.set(L"LANGPREFIX", value); }

    std::vector<std::wstring> heardWithin(int ms) {
        machine.loop.runFor(ms);
        return std::exchange(heard, {});
    }

    // Declared before the subscriptions, whose initialisers already use it.
    std::unique_ptr<DdeLink> link = std::make_unique<DdeLink>();
    std::vector<std::wstring> heard;
    Subscription notified = link->DdeNotify.connect([this](int&) { heard.push_back(link->Data()); });
    Subscription failed = link->LinkFailed.connect([this](const Error&) { heard.push_back(L"failed"); });
};

TEST_F(DdeLinkTest, AHotLinkBringsTheCurrentValueFromTheLoopAndThenEachChangeUntilItIsEnded) {
    machine.dde.start();
    for (const auto& [open, end] : {std::pair{LinkCommand::Notify, LinkCommand::Stop},
                                    std::pair{LinkCommand::HotLink, LinkCommand::Close}}) {
        setLanguage(L"UK");
        link->SetLinkCommand(open);
        // Values come from the loop and never from inside the command, so UK is still waiting when
        // GR is set.
        EXPECT_THAT(heard, IsEmpty());
        setLanguage(L"GR");
        EXPECT_THAT(heardWithin(0), ElementsAre(L"UK", L"GR"));

        setLanguage(L"FR");
        // FR is set but not yet delivered, so ending the link must also drop what is waiting.
        link->SetLinkCommand(end);
        EXPECT_THAT(heardWithin(10'000), IsEmpty());
        EXPECT_THAT(machine.dde.linkedItems(), IsEmpty());
    }
}

TEST_F(DdeLinkTest, AReadTellsWhyItHasNoValueAndNeverKeepsAnOldOne) {
    const auto read = [this] {
        link->SetLinkCommand(LinkCommand::Read);
        return std::pair{link->Data(), static_cast<DdeFault>(link->LastError())};
    };
    EXPECT_THAT(read(), testing::Pair(L"#", DdeFault::NoServer));
    machine.dde.start();
    EXPECT_THAT(read(), testing::Pair(L"UK", DdeFault::None));
    // 302 characters: the fault is about the length as sent, though only two are not spaces.
    setLanguage(L"UK" + std::wstring(300, L' '));
    EXPECT_THAT(read(), testing::Pair(L"#", DdeFault::TooLong));
    machine.dde.hang();
    EXPECT_THAT(read(), testing::Pair(L"#", DdeFault::TimedOut));
    EXPECT_LE(machine.clock.elapsed(), 500);
    // Reads give their result to the caller alone, whether they work or fail.
    EXPECT_THAT(heardWithin(0), IsEmpty());
}

TEST_F(DdeLinkTest, EachAbsenceOfTheHostIsReportedOnceAndOutlasted) {
    link->SetLinkCommand(LinkCommand::Notify);
    for (int absence = 0; absence < 2; ++absence) {
        EXPECT_THAT(heardWithin(60'000), ElementsAre(L"failed"));
        EXPECT_EQ(link->Data(), L"#");
        machine.dde.start();
        // The link returns by itself, without a second command.
        EXPECT_THAT(heardWithin(2000), ElementsAre(L"UK"));
        machine.dde.stop();
    }
}

TEST_F(DdeLinkTest, ItMayBeDestroyedInsideItsNotification) {
    // Connected after the fixture's handler, which therefore still finds the link and records UK.
    const auto destroy = link->DdeNotify.connect([this](int&) { link = nullptr; });
    machine.dde.start();
    link->SetLinkCommand(LinkCommand::Notify);
    setLanguage(L"GR");
    EXPECT_THAT(heardWithin(10'000), ElementsAre(L"UK"));
}

TEST_F(DdeLinkTest, DestroyedInsideItsFailureItTriesNoMore) {
    const auto destroy = link->LinkFailed.connect([this](const Error&) { link = nullptr; });
    link->SetLinkCommand(LinkCommand::Notify);
    // A link that still tried would now find its host.
    machine.dde.start();
    EXPECT_THAT(heardWithin(10'000), ElementsAre(L"failed"));
    EXPECT_THAT(machine.dde.linkedItems(), IsEmpty());
}

}  // namespace
}  // namespace quavface
