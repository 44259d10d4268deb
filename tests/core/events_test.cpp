/*
 * Sends events through Face and checks who receives them, in which order, and what a throw, a slow
 * handler or a change of receivers does to the distribution. EventSend only queues; MasterTick
 * distributes, so the tests tick by hand and read the order from the calls the probes noted. Later
 * tests cover waiting for an answer, placing and freeing modules, and timers. Time is the test
 * machine's clock, which moves only as the tests or its loop advance it, so exact milliseconds can
 * be expected.
 */
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "tests/core/core_test.h"

namespace quavface {
namespace {

class Events : public CoreTest {
protected:
    // low goes on the stack before top, so the chain that the expected lists rely on is pre, top,
    // low, first, second.
    Events() {
        open();
        face->PreEventModuleRegister(pre);
        low = mask(L"low");
        top = mask(L"top");
        first = module(L"first");
        second = module(L"second");
    }

    std::shared_ptr<Probe> pre = probe(L"pre"), low, top, first, second;
};

TEST_F(Events, GoToPreEventModulesMasksFromTheTopAndModulesUntilCleared) {
    face->EventSend(7, L"test");
    EXPECT_EQ(calls(), Lines{});
    face->MasterTick();
    EXPECT_EQ(calls(), (Lines{L"pre.7", L"top.7", L"low.7", L"first.7", L"second.7"}));

    // Cleared by top, the event misses low and both modules; cleared by pre, it does not even
    // reach the masks.
    top->onEvent = [](Event& e) { e.Clear(); };
    EXPECT_EQ(deliver(7), (Lines{L"pre.7", L"top.7"}));
    pre->onEvent = top->onEvent;
    EXPECT_EQ(deliver(7), Lines{L"pre.7"});
}

TEST_F(Events, SentFromAReceiverFollowInTheSameRunEvenWhenTicksNest) {
    // The nested tick must not distribute 8 itself, or pre.8 would stand directly behind pre.7. 8
    // waits until second has had 7, yet still goes out in the outer tick.
    pre->onEvent = [&](Event& e) {
        if (e.Id() == 7) {
            face->EventSend(8, L"inner");
            face->MasterTick();
        } else {
            e.Clear();
        }
    };
    EXPECT_EQ(deliver(7), (Lines{L"pre.7", L"top.7", L"low.7", L"first.7", L"second.7", L"pre.8"}));
}

TEST_F(Events, AFailingModuleIsLoggedAndAFailingMaskEndsTheDistribution) {
    pre->onEvent = first->onEvent = [](Event&) { fail(); };
    EXPECT_EQ(deliver(7).back(), L"second.7");
    const std::wstring text = L" Face.EventDistribute() : Fehler im EventCatch() Aufruf, EventId :=7Module:=";
    EXPECT_EQ(errorLines(), (Lines{L"M:0010 E:0061" + text + L"pre spindle stalled",
                                   L"M:0010 E:0064" + text + L"first spindle stalled"}));
    clearLog();

    // first keeps its failing handler, so a distribution that went on past the failing mask would
    // show up as a further log line too.
    top->onEvent = std::exchange(pre->onEvent, nullptr);
    EXPECT_EQ(deliver(7), (Lines{L"pre.7", L"top.7"}));
    EXPECT_EQ(errorLines(), Lines{L"M:0010 E:0006 Face.EventDistribute(): EventId=7: 513: spindle stalled"});
}

TEST_F(Events, SlowReceiversAreSupervised) {
    SystemLog::LogInfoSetModuleId(L"10");
    const auto line = [](const wchar_t* head, const wchar_t* seconds, const wchar_t* name) {
        return Lines{join(head, L"Face.EventDistribute() : ", seconds, L" Sek. EventId :=7 Module:=", name,
                          L" Überwachung der Ausführungszeit")};
    };
    // Up to 500 ms nothing is written, from 501 to 5000 ms a plain line, above that an error whose
    // code depends on the receiver: 63 for a pre-event module, 64 for a mask, 65 for a module.
    // Seconds have at least two digits before the point, so 501 ms reads 00.501.
    const std::vector<std::tuple<Probe*, int, Lines>> cases{
        {first.get(), 500, {}},
        {first.get(), 501, line(L"M:0010        ", L"00.501", L"first")},
        {first.get(), 5000, line(L"M:0010        ", L"05.000", L"first")},
        {pre.get(), 5001, line(L"M:0010 E:0063 ", L"05.001", L"pre")},
        {low.get(), 5001, line(L"M:0010 E:0064 ", L"05.001", L"low")},
        {first.get(), 123040, line(L"M:0010 E:0065 ", L"123.040", L"first")},
    };
    for (const auto& [receiver, ms, expected] : cases) {
        receiver->onEvent = [this, spent = ms](Event&) { machine.clock.advance(spent); };
        face->EventSend(7, L"test");
        // EventSend writes its own line under module id 10, so the log is cleared after it and
        // before the tick.
        clearLog();
        face->MasterTick();
        EXPECT_EQ(logLines(), expected);
        // Otherwise a receiver from an earlier case would be slow again and add its line to the
        // next one.
        receiver->onEvent = nullptr;
    }
}

TEST_F(Events, ASendWhoseTagsCannotBeReadIsLoggedAndQueuesNothing) {
    SystemLog::LogInfoSetModuleId(L"10");
    face->EventSend(7, L"test", EventQueue::TagReader([]() -> Tags {
                        throw Error(Fault::TypeMismatch, L"The tags must be an array of variants");
                    }));
    EXPECT_EQ(logLines(),
              (Lines{L"M:0010        Face.EventSend( EventId:7,  EventContext:test) ",
                     L"M:0010 E:0004 Face.EventSend() 13: The tags must be an array of variants"}));
    // Had 7 been queued in spite of the failure, its calls would stand before those of 8.
    EXPECT_EQ(deliver(8), (Lines{L"pre.8", L"top.8", L"low.8", L"first.8", L"second.8"}));
}

TEST_F(Events, WhoLeavesMeanwhileGetsNothingAndWhoJoinsGetsTheNext) {
    const auto late = probe(L"late");
    pre->onEvent = [&](Event& e) {
        // pre also gets event 3, which follows from removing the mask; without this line it would
        // then remove low as well.
        if (e.Id() != 7) return;
        face->MaskRemoveFromTop();
        face->ModuleUnregister(first);
        face->ModuleRegister(late);
    };
    EXPECT_EQ(deliver(7), (Lines{L"pre.7", L"top.Free", L"first.Free", L"late.init", L"low.7", L"second.7",
                                 L"pre.3", L"low.3", L"second.3", L"late.3"}));
    EXPECT_EQ(errorLines(), Lines{});
}

TEST_F(Events, TheirLifeIsTraced) {
    // Leaves out the trace that EventSend writes under id 10. The names given to Touch collect on
    // the event, so the lines for Clear and for the end list both A and B.
    SystemLog::LogInfoSetModuleId(L"9520");
    top->onEvent = [](Event& e) { e.Touch(L"A"); };
    first->onEvent = [](Event& e) { e.Touch(L"B"), e.Clear(); };
    deliver(7);
    EXPECT_EQ(
        logLines(),
        (Lines{L"M:9520        DistributeBegin: EventId -> 7 wird verteilt.",
               L"M:9520        Touch: EventId -> 7 von A verarbeitet",
               L"M:9520        Touch: EventId -> 7 von B verarbeitet",
               L"M:9520        Clear: EventId -> 7 von A, B gelöscht",
               L"M:9520        DistributeEnd: EventId -> 7 wurde verteilt und von A, B| verarbeitet und "
               L"gelöscht!"}));
}

TEST_F(CoreTest, AnEventDumpsItselfAndItsNumberWrapsAt9999) {
    process().lastEventInstance = 9999;
    const Event e(21, L"ctx", {42, L"abc", true, 1.5});
    const auto dump = e.ToString();
    // The number after 9999 is 1. Each tag is dumped as variant type and value: 03 integer, 08
    // string with its length in front, 11 boolean, 05 double.
    EXPECT_TRUE(
        dump.starts_with(L"Id->00000021\r\nMi->ctx\r\nTagCount->4\r\nTag(0)->03:42\r\n"
                         L"Tag(1)->08:000003abc\r\nTag(2)->11:1\r\nTag(3)->05:1.5\r\nSendTime->"));
    EXPECT_TRUE(dump.ends_with(L"\r\nSendTick->1000000\r\nInstanceId->1\r\nTouchHistory->\r\n\r\n"));
    EXPECT_THROW(e.Tag(4), Error);
    EXPECT_THROW(e.Tag(-1), Error);
    EXPECT_THROW(Event(1, L"", {Variant(Variant::ObjectRef(face))}).ToString(), Error);
}

TEST_F(CoreTest, AWaitTakesItsAnswerOutOfTheQueueAndSleepsMeanwhile) {
    const auto m = module(L"m");
    const auto timer = face->TimerNew();
    int fired = 0;
    const auto counting = timer->OnTimer.connect([&] { ++fired; });
    timer->SetInterval(1000);
    timer->SetEnabled(true);
    // Runs inside the wait below, at 10500 ms. The answer lies between two ordinary events: 7
    // reaches the module during the wait, 22 is returned as eCancel, and 8 stays queued for the
    // next tick.
    machine.loop.post(
        [&] {
            EXPECT_TRUE(process().ModalActive());
            for (const int id : {7, 22, 8}) face->EventSend(id, L"test");
            face->MasterTick();  // must not hand the answer to the module
        },
        10'500);

    constexpr std::array<std::int32_t, 2> kAnswers{eOk, eCancel};
    EXPECT_EQ(require(face->EventQueueLoop(kAnswers)).Id(), eCancel);
    EXPECT_EQ(calls(), Lines{L"m.7"});
    // The timer fires at 1000, 2000 and so on up to 10000 ms. Ten firings and the posted call need
    // no more than eleven waits, so a loop that polled would exceed the limit.
    EXPECT_EQ(fired, 10);
    EXPECT_LE(machine.loop.waitCount(), 11);
    EXPECT_FALSE(process().ModalActive());
    face->MasterTick();
    EXPECT_EQ(calls(), Lines{L"m.8"});

    // Without answers to wait for, it empties the queue and returns.
    for (const int id : {7, 8}) face->EventSend(id, L"test");
    EXPECT_EQ(face->EventQueueLoop({}), nullptr);
    EXPECT_EQ(calls(), (Lines{L"m.7", L"m.8"}));
    EXPECT_FALSE(process().ModalActive());
}

TEST_F(CoreTest, PreEventModulesTakeThePositionTheyAskFor) {
    // Positions count from 1, and a positive second number wins over the first: 1, 1 puts x behind
    // b, not in front of it. A place past the end, such as 3, 0 or 1, 7, means last. With 0, 0 x
    // is initialised but gets no events.
    const std::vector<std::tuple<int, int, Lines>> cases{
        {1, 0, {L"x.7", L"b.7", L"a.7"}}, {2, -1, {L"b.7", L"x.7", L"a.7"}}, {3, 0, {L"b.7", L"a.7", L"x.7"}},
        {1, 1, {L"b.7", L"x.7", L"a.7"}}, {1, 7, {L"b.7", L"a.7", L"x.7"}},  {0, 0, {L"b.7", L"a.7"}},
    };
    for (const auto& [before, after, order] : cases) {
        face->ModuleUnregisterAll();
        face->PreEventModuleRegister(probe(L"a"), 0);
        face->PreEventModuleRegister(probe(L"b"));
        calls();
        face->PreEventModuleRegister(probe(L"x"), before, after);
        EXPECT_EQ(calls(), Lines{L"x.init"});
        EXPECT_EQ(deliver(7), order) << before << ' ' << after;
    }
}

TEST_F(CoreTest, EachRegistrationIsFreedOnceWhateverFreeDoes) {
    const auto both = probe(L"both");
    // Two registrations mean two deliveries of each event and two Frees. ModuleUnregister takes
    // the plain one first; the pre-event one remains, and its Free comes after those of the plain
    // modules.
    face->PreEventModuleRegister(both);
    face->ModuleRegister(both);
    const auto selfish = module(L"selfish");
    selfish->onFree = [&] {
        face->ModuleUnregister(selfish);
        face->ModuleUnregisterAll();
    };
    const auto late = probe(L"late");
    // late arrives while modules are being freed, so it is initialised and then freed in a later
    // turn. The throw ends only this Free and leaves no error line.
    module(L"failing")->onFree = [&] { face->ModuleRegister(late), fail(); };
    calls();
    EXPECT_EQ(deliver(7), (Lines{L"both.7", L"both.7", L"selfish.7", L"failing.7"}));

    face->ModuleUnregister(both);
    EXPECT_TRUE(face->ModuleIsRegistred(both));
    face->ModuleUnregisterAll();
    EXPECT_EQ(calls(), (Lines{L"both.Free", L"selfish.Free", L"failing.Free", L"late.init", L"both.Free",
                              L"late.Free"}));
    for (const auto& gone : {both, selfish, late}) EXPECT_FALSE(face->ModuleIsRegistred(gone));
    EXPECT_EQ(errorLines(), Lines{});
}

TEST_F(CoreTest, UnregisteringAllKeepsEveryModuleRegisteredUntilEachHasBeenFreed) {
    const auto pre = probe(L"pre");
    face->PreEventModuleRegister(pre);
    const auto first = module(L"first");
    const auto second = module(L"second");
    std::vector<bool> seen;
    // first has had its Free and second is still in it. Both count as registered, yet event 7
    // passes them by and reaches only pre.
    second->onFree = [&] {
        for (const auto& asked : {first, second, pre}) seen.push_back(face->ModuleIsRegistred(asked));
        face->EventSend(7, L"test");
        face->MasterTick();
        // Freed already, so it goes without a second Free.
        face->ModuleUnregister(first);
        seen.push_back(face->ModuleIsRegistred(first));
    };
    calls();

    face->ModuleUnregisterAll();
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
    // The one not yet freed still gets the event that a Free let through.
    EXPECT_EQ(calls(), (Lines{L"first.Free", L"second.Free", L"pre.7", L"pre.Free"}));
    for (const auto& gone : {first, second, pre}) EXPECT_FALSE(face->ModuleIsRegistred(gone));
}

TEST_F(CoreTest, NoModuleOutlastsUnregisteringAllHoweverManyTheFreesRegister) {
    // Each Free registers the next one.
    const auto third = probe(L"third");
    const auto second = probe(L"second");
    // third joins as a pre-event module, so each further round has to look for newcomers of both
    // kinds.
    second->onFree = [&] { face->PreEventModuleRegister(third); };
    const auto first = probe(L"first");
    first->onFree = [&] { face->ModuleRegister(second); };
    module(L"m")->onFree = [&] { face->ModuleRegister(first); };
    calls();

    face->ModuleUnregisterAll();
    EXPECT_EQ(calls(), (Lines{L"m.Free", L"first.init", L"first.Free", L"second.init", L"second.Free",
                              L"third.init", L"third.Free"}));
    for (const auto& gone : {first, second, third}) EXPECT_FALSE(face->ModuleIsRegistred(gone));
}

TEST_F(CoreTest, AFreeThatAlwaysRegistersAnotherModuleEndsAfterTenRounds) {
    int registered = 0;
    std::shared_ptr<Probe> last;
    // Round 1 frees m and registers next1, round 2 frees next1, and round 10 frees next9 and
    // registers next10. That last one is removed without Free and logged.
    std::function<void()> registerNext = [&] {
        last = probe(join(L"next", ++registered));
        last->onFree = registerNext;
        face->ModuleRegister(last);
    };
    module(L"m")->onFree = registerNext;
    face->ModuleUnregisterAll();
    EXPECT_EQ(registered, 10);
    EXPECT_THAT(calls(), testing::AllOf(testing::Contains(L"next9.Free"),
                                        testing::Not(testing::Contains(L"next10.Free"))));
    EXPECT_FALSE(face->ModuleIsRegistred(last));
    EXPECT_EQ(errorLines(),
              Lines{L"M:0010 E:0014 Face.ModuleUnregisterAll() : Nach 10 Durchläufen ohne Free() "
                    L"entfernt, Module:=next10"});
}

class Timers : public CoreTest {
protected:
    Timers() {
        timer->SetInterval(100);
        timer->SetEnabled(true);
    }

    /// When the timer fires during that time, counted from the start of the test.
    std::vector<std::int64_t> run(int ms) {
        for (const auto end = machine.clock.elapsed() + ms; machine.clock.elapsed() < end;) {
            machine.clock.advance(10);
            face->MasterTick();
        }
        return std::exchange(firings, {});
    }

    SystemTimerPtr timer = face->TimerNew();
    std::vector<std::int64_t> firings;
    // Called before any handler that a test connects later, so it notes the moment of firing,
    // whatever that handler then spends or throws.
    Subscription noting = timer->OnTimer.connect([this] { firings.push_back(machine.clock.elapsed()); });
};

TEST_F(Timers, APeriodCountsFromSwitchingOnAndFromTheEndOfTheHandler) {
    run(50);
    // Switching on a timer that is already on does not restart its period: it fires at 100, not
    // 150. Off and on again at 150 does restart it, hence 250.
    timer->SetEnabled(true);
    EXPECT_THAT(run(100), testing::ElementsAre(100));
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    // The handler called at 250 ends at 280, so the next firing is at 380, not 350. That one ends
    // at 410, and the new interval of 20 leads to 430.
    const auto slow = timer->OnTimer.connect([&] { machine.clock.advance(30); });
    EXPECT_THAT(run(250), testing::ElementsAre(250, 380));
    timer->SetInterval(20);
    EXPECT_THAT(run(20), testing::ElementsAre(430));
}

TEST_F(Timers, AFailingHandlerIsLoggedAndADeletedTimerFallsSilent) {
    timer->TimerName = L"Poll";
    const auto failing = timer->OnTimer.connect(fail);
    EXPECT_EQ(run(200).size(), 2u);
    EXPECT_EQ(errorLines(), Lines(2, L"M:0016 E:0005 SystemTimer.DoTimer() TimerName:=Poll spindle stalled"));

    // The fixture still holds the timer, so the silence comes from TimerDelete and not from the
    // object's end.
    face->TimerDelete(timer);
    EXPECT_TRUE(run(200).empty());
}

TEST_F(Timers, AHandlerMayDropItsOwnTimer) {
    const std::weak_ptr<SystemTimer> watched = timer;
    // The exchange empties the fixture's pointer during the call, so the timer must outlive its
    // own handler and end afterwards. Both subscriptions still exist at the last check, so neither
    // keeps it alive.
    const auto dropping = timer->OnTimer.connect([&] { face->TimerDelete(std::exchange(timer, nullptr)); });
    EXPECT_EQ(run(300).size(), 1u);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace quavface
