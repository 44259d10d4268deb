/*
 * Puts masks on Face's stack and takes them off again, and checks that the stack, the window's own
 * masks, the saved keys and the announcements to modules agree. RecordingWindow supplies the masks
 * by ProgID and notes what it is asked; a ProgID that it was not offered yields no mask. The
 * harder cases change the stack from within a Free or a window call, or end message boxes that
 * never came up.
 */
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "core/usr_msg_box.h"
#include "forms/form.h"
#include "tests/core/core_test.h"

namespace quavface {
namespace {

class Masks : public CoreTest {
protected:
    Masks() { open(); }

    /// The tags of each eFaceMaskOnTop that waits.
    std::vector<Tags> announcements() {
        // Drops what the listener got earlier, so only events that this tick distributes are
        // counted. Their ids are not checked: any other waiting event would appear as an extra
        // entry.
        listener->events.clear();
        face->MasterTick();
        calls();
        std::vector<Tags> all;
        for (const auto& e : listener->events) all.push_back(tagsOf(*e));
        return all;
    }

    // The second tag is true for a mask just added and false for one uncovered by a removal.
    static Tags onTop(const ModulPtr& mask, bool isNew) { return {Variant(Variant::ObjectRef(mask)), isNew}; }

    // Members are initialised before the constructor's body, so this module is registered before
    // open() runs.
    std::shared_ptr<Probe> listener = module(L"m");
};

TEST_F(Masks, AreInitialisedAnnouncedAndFreedInStackOrder) {
    const auto a = offerMask(L"a"), b = offerMask(L"b");
    EXPECT_EQ(face->MaskAddOnTop(L"a", true, 17), a);
    EXPECT_EQ(a->tag, Variant(17));
    EXPECT_EQ(face->GetSecondMask(), nullptr);
    face->MaskAddOnTop(L"b", true);
    EXPECT_EQ(face->GetSecondMask(), a);
    EXPECT_TRUE(face->MaskRemoveFromTop());
    EXPECT_EQ(face->GetTopMask(), a);
    EXPECT_TRUE(face->MaskRemoveFromTop());
    // On an empty stack the window is not asked, which is why only two removals are noted below.
    // Removing the last mask announces nothing, as no mask is left to come on top.
    EXPECT_FALSE(face->MaskRemoveFromTop());

    EXPECT_EQ(calls(), (Lines{L"a.init", L"b.init", L"b.Free", L"a.Free"}));
    EXPECT_EQ(window->take(), (Lines{L"add 1", L"add 2", L"remove", L"remove"}));
    EXPECT_EQ(announcements(), (std::vector{onTop(a, true), onTop(b, true), onTop(a, false)}));
}

TEST_F(Masks, TheStackHolds32AndEmptiesWithoutAnnouncements) {
    for (int i = 0; i < 32; ++i) mask(L"a");
    // The 33rd mask is refused before the window hears of it.
    EXPECT_EQ(face->MaskAddOnTop(L"a", true), nullptr);
    EXPECT_EQ(window->take(), Lines{});
    face->MaskRemoveAll();
    EXPECT_EQ(calls(), Lines(32, L"a.Free"));
    EXPECT_TRUE(announcements().empty());
}

TEST_F(Masks, AnEmptyPositionLetsEventsPassUntilItIsRemoved) {
    mask(L"a");
    // The window makes nothing for this ProgID, but the position still counts. Its removal logs
    // error 91, as there is no object to free, and takes the position away all the same.
    EXPECT_EQ(face->MaskAddOnTop(L"unknown", true), nullptr);
    EXPECT_EQ(face->MaskCount(), 2);
    EXPECT_EQ(deliver(eFaceShutdown), (Lines{L"a.2", L"m.2"}));
    face->MaskRemoveFromTop();
    EXPECT_EQ(face->MaskCount(), 1);
    EXPECT_EQ(errorLines(), Lines{L"M:0010 E:0003 Face.MaskRemoveFromTop() 91: Object not set"});
}

TEST_F(Masks, OneThatFailsInInitStaysUnannounced) {
    offerMask(L"a")->onInit = fail;
    EXPECT_NE(face->MaskAddOnTop(L"a", true), nullptr);
    EXPECT_EQ(errorLines(), Lines{L"M:0010 E:0002 Face.FrameAddOnTop() 513: spindle stalled"});
    EXPECT_TRUE(announcements().empty());
}

TEST_F(Masks, FreeRunsOnceWhateverItDoesToTheStack) {
    offerMask(L"extra");
    const auto a = mask(L"a");
    // A nested removal must not take a along with b, and a mask added during the Free goes
    // together with b. FaceClose has to be the last case, since it frees a and the module too.
    const std::vector<std::tuple<std::function<void()>, Lines, int>> cases{
        {[&] { face->MaskRemoveFromTop(); }, {L"b.Free"}, 1},
        {[&] { face->MaskAddOnTop(L"extra", true); }, {L"b.Free", L"extra.init", L"extra.Free"}, 1},
        {[&] { face->FaceClose(); }, {L"b.Free", L"a.Free", L"m.Free"}, 0},
    };
    for (const auto& [action, expected, left] : cases) {
        mask(L"b")->onFree = action;
        EXPECT_TRUE(face->MaskRemoveFromTop());
        EXPECT_EQ(calls(), expected);
        EXPECT_EQ(face->MaskCount(), left);
    }
    EXPECT_EQ(errorLines(), Lines{});
}

TEST_F(Masks, StayInStepWithTheWindowWhenAClosingControlCallsBack) {
    offerMask(L"extra");
    const auto a = mask(L"a");
    mask(L"b");
    // The callback runs while the window is removing b, so extra comes as number 3. Face then has
    // the window remove that one as well, and a is on top on both sides.
    window->onNextRemoval = [&] { face->MaskAddOnTop(L"extra", true); };
    face->MaskRemoveFromTop();
    EXPECT_EQ(window->take(), (Lines{L"remove", L"add 3", L"remove"}));
    EXPECT_EQ(face->GetTopMask(), a);

    // mask() ticks and so uses up the announcements of the first half. The nested removal must not
    // reach a: one announcement, with a on top, is left.
    mask(L"b");
    window->onNextRemoval = [&] { face->MaskRemoveFromTop(); };
    face->MaskRemoveFromTop();
    EXPECT_EQ(announcements(), std::vector<Tags>{onTop(a, false)});
}

TEST_F(Masks, ABoxThatTheWindowCannotMakeLeavesTheApplicationsMaskAndKeysAlsoAtItsEnd) {
    const auto a = mask(L"a");
    face->KeySet(3, 1003, L"K3");
    const auto keys = face->KeySave();
    // No box was offered to the window, so none comes up. The end call that a client makes anyway
    // must then not take a off the stack or change the keys.
    face->MsgBoxNonModal({L"box"});
    face->MsgBoxEnd();
    EXPECT_EQ(face->GetTopMask(), a);
    EXPECT_EQ(face->KeySave(), keys);
    EXPECT_EQ(calls(), Lines{});
}

// Whether a client ends the box that could not be shown or not, and before or after the answer of the one
// shown below it, that one goes and the application's masks and keys stay.
TEST_F(Masks, EndCallsAfterABoxThatCannotBeShownEndTheBoxShownBeforeItAndLeaveTheApplicationsMask) {
    enum Failure { ObjectAsId, FullStack, NoControl };
    const wchar_t* const failures[] = {L"an object as id", L"a full stack", L"no box control"};
    struct BoxHost final : forms::Form {
        std::wstring TypeName() const override { return L"BoxHost"; }
    };
    const auto host = std::make_shared<BoxHost>();
    host->Show();
    useLanguageTexts();
    offerMask(L"a");
    offerMask(L"filler");
    const auto end = [&](bool input) { input ? face->InputBoxEnd() : face->MsgBoxEnd(); };
    for (const Failure failure : {ObjectAsId, FullStack, NoControl}) {
        for (const bool shownIsInput : {false, true}) {
            for (const bool shownEndsFirst : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << failures[failure] << (shownIsInput ? ", input" : ", message")
                             << " box shown, its end call " << (shownEndsFirst ? "first" : "second"));
                face->MaskAddOnTop(L"a", true);
                // The stack holds 32: the box that is shown takes the last place, and the next one
                // finds none.
                if (failure == FullStack) {
                    while (face->MaskCount() < 31) face->MaskAddOnTop(L"filler", true);
                }
                face->KeySet(3, 1003, L"K3");
                const auto keys = face->KeySave();
                const auto top = face->GetTopMask();
                const int count = face->MaskCount();

                // All boxes live in the one host, so the running count gives each round's control
                // a name of its own.
                window->masks[usrMsgBox::kProgId] =
                    host->Controls().add<usrMsgBox>(join(L"Box", host->Controls().Count()), nullptr);
                shownIsInput ? face->InputBoxNonModal({L"shown"}, 1) : face->MsgBoxNonModal({L"shown"}, 0, 1);
                // Erased only after the first box was made, so that one is shown and the second
                // has no control.
                if (failure == NoControl) window->masks.erase(usrMsgBox::kProgId);
                // The box that fails is of the other kind than the one shown, except with an
                // object as id, which is tried on the input box alone. There both boxes can be
                // input boxes.
                const bool failedIsInput = failure == ObjectAsId || !shownIsInput;
                const Variant failedId =
                    failure == ObjectAsId ? Variant(Variant::ObjectRef(face)) : Variant(2);
                failedIsInput ? face->InputBoxNonModal({L"failed"}, failedId)
                              : face->MsgBoxNonModal({L"failed"}, 0, failedId);
                EXPECT_EQ(face->MaskCount(), count + 1);

                face->MasterTick();
                calls();
                // The box answers eOk itself, and the module sees only eMsgBoxResult. In the other
                // order the shown box is still unanswered when the end call for the failed one
                // arrives.
                if (shownEndsFirst) {
                    listener->events.clear();
                    face->EventSend(eOk, L"test");
                    face->MasterTick();
                    EXPECT_THAT(
                        listener->events,
                        testing::ElementsAre(testing::Pointee(testing::Property(&Event::Id, eMsgBoxResult))));
                }
                end(shownEndsFirst ? shownIsInput : failedIsInput);
                // The first end call, whichever box it was meant for, already takes the shown box
                // away. The second must find nothing more to remove.
                EXPECT_EQ(face->MaskCount(), count);
                EXPECT_EQ(face->KeySave(), keys);
                end(shownEndsFirst ? failedIsInput : shownIsInput);
                EXPECT_EQ(face->MaskCount(), count);
                EXPECT_EQ(face->GetTopMask(), top);
                EXPECT_EQ(face->KeySave(), keys);
                EXPECT_THAT(calls(), testing::Each(testing::Not(testing::EndsWith(L".Free"))));

                face->MaskRemoveAll();
                face->KeyClearAll();
            }
        }
    }
}

TEST_F(Masks, NoneIsRemovedWhileAModalBoxWaits) {
    mask(L"a");
    // Stands for a waiting modal box without opening one. Both ways of removing are refused, and
    // the mask gets no Free.
    process().waitingBoxes = 1;
    EXPECT_FALSE(face->MaskRemoveFromTop());
    face->MaskRemoveAll();
    EXPECT_EQ(face->MaskCount(), 1);
    EXPECT_EQ(calls(), Lines{});
}

}  // namespace
}  // namespace quavface
