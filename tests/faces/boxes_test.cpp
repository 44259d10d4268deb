/*
 * Drives message and input boxes by pressing their keys and checks the answers, the keys on offer
 * and the stack of masks. Every test works inside run, which sets all keys first and afterwards
 * demands the same keys and an empty stack, so a body that adds masks must also remove them. A
 * modal call that shows its box returns only once it is answered, so the key press is posted with
 * soon beforehand. Non-modal boxes answer by event and stay until an end call removes them.
 */
#include "core/support/process_state.h"
#include "core/usr_msg_box.h"
#include "tests/fixtures/window_test.h"

namespace quavface {
namespace {

class Box : public WindowTest {
protected:
    /// With all keys set; whatever `body` does, they must come back.
    void run(const std::function<void()>& body, FaceStyle style = FaceStyle::PC_TRANSP) {
        WindowTest::run(style, [&] {
            setAllKeys();
            // The tag and the selection are set before the snapshot, so the comparison at the end
            // also notices a box that restores the texts but loses these.
            face->SetKeyEventTag(3, L"tag");
            face->SetKeySelected(2, true);
            const auto before = face->KeySave();
            clearLog();
            body();
            EXPECT_EQ(face->KeySave(), before);
            EXPECT_EQ(face->MaskCount(), 0);
        });
    }

    // Queues the action for the loop. A modal call keeps that loop running while it waits, which
    // is how the action gets its turn before the call returns.
    void soon(std::function<void()> action, int ms = 50) { machine.loop.post(std::move(action), ms); }
    void press(int key) { user::click(softKey(key)); }

    template <class T = forms::Control>
    T& part(const wchar_t* name) {
        // Both casts are to references, so a top mask that is no usrMsgBox, or a control of
        // another type, throws std::bad_cast instead of giving null.
        return dynamic_cast<T&>(*dynamic_cast<usrMsgBox&>(*face->GetTopMask()).Controls().Item(name));
    }

    /// "index:text" of each key that can be pressed, from the lowest on the screen upwards.
    Lines answerKeys() {
        Lines keys;
        for (int i = KEY_ETC; i >= 0; --i) {
            // The application's keys have to be absent here while a box is up, because the box
            // leaves only its own enabled.
            if (face->KeyEnabled(i)) keys.push_back(join(i, L':', face->KeySave().Key[i].KeyText));
        }
        return keys;
    }
};

TEST_F(Box, OffersTheKeysOfItsGroupAndReturnsTheAnswer) {
    useLanguageTexts();
    // Each entry holds the argument, the keys expected and their answers. Keys and answers share
    // an index: in group 2, slot 1 is key 14, Skip, and returns 5. The entries with 256 and 32
    // added show that these bits do not change the keys.
    const std::vector<std::tuple<int, Lines, std::vector<int>>> groups{
        {0, {L"15:Okay"}, {1}},
        {1, {L"15:Okay", L"14:Abandon"}, {1, 2}},
        {2, {L"15:Again", L"14:Skip", L"13:Abandon"}, {4, 5, 2}},
        {3 + 256, {L"15:Aye", L"14:Nay", L"13:Abandon"}, {6, 7, 2}},
        {4 + 32, {L"15:Aye", L"14:Nay"}, {6, 7}},
        {5, {L"15:Again", L"14:Abandon"}, {4, 2}},
        {7, {L"15:Abandon"}, {2}},
    };
    run([&] {
        for (const auto& [buttons, keys, answers] : groups) {
            for (int slot = 0; slot < std::ssize(answers); ++slot) {
                // The references stay valid because MsgBoxModal does not return to the loop before
                // this action has pressed a key.
                soon([&, &keys = keys] {
                    EXPECT_EQ(answerKeys(), keys);
                    press(KEY_V7 - slot);
                });
                EXPECT_EQ(face->MsgBoxModal({L"Go on?"}, buttons), answers[slot]);
            }
        }
        EXPECT_EQ(errorLines(), Lines{});
    });
}

TEST_F(Box, InHmiPureItsKeysStandOneHigherAndWithoutTextsTheyAreEnglish) {
    run(
        [&] {
            face->MsgBoxNonModal({L"Save?"}, 3);
            // The first key is 14 here, where the other style starts the same group at 15. The
            // texts are the built-in English ones because this test does not call
            // useLanguageTexts, which is also what the error line below reports.
            EXPECT_EQ(answerKeys(), (Lines{L"14:Yes", L"13:No", L"12:Cancel"}));
            // Joined so that one comparison requires both the icon and the tip to be empty.
            EXPECT_EQ(face->KeyIcon(14) + face->KeyTooltip(14), L"");
            EXPECT_EQ(errorLines(), Lines{L"M:0016 E:0006 usrMsgBox.SetMsgBoxKeys() 91: Object not set"});
            face->MsgBoxEnd();
        },
        FaceStyle::HMI_PURE);
}

TEST_F(Box, ElsewhereItsKeysShowTheirPicturesAndTheirTextsAsTips) {
    useLanguageTexts();
    run([&] {
        face->MsgBoxNonModal({L"Save?"}, 3);
        const auto look = [&](int key) { return join(face->KeyIcon(key), L" ", face->KeyTooltip(key)); };
        const auto picture = [](const wchar_t* name) {
            return process().AppDirectory + L"\\images\\" + name;
        };
        // The tip is written into the argument of picture, which only appends it: "OK.bmp Aye"
        // becomes the path, a space and the tip, just as look joins them.
        EXPECT_EQ((Lines{look(KEY_V7), look(KEY_V6), look(KEY_V5)}),
                  (Lines{picture(L"OK.bmp Aye"), picture(L"No.bmp Nay"), picture(L"No.bmp Abandon")}));
        face->MsgBoxEnd();
    });
}

TEST_F(Box, AnInputBoxReturnsTheTypedTextOnlyOnOk) {
    run([&] {
        for (const auto& [key, result] : {std::pair{KEY_V7, L"Fräser"}, {KEY_V6, L""}}) {
            soon([&, key = key] {
                // The text is typed in both rounds, so the empty result of the second is due to
                // its key and not to an empty box.
                nativeWindow().type(L"Fräser");
                press(key);
            });
            EXPECT_EQ(face->InputBoxModal({L"Name?"}), result);
        }
    });
}

TEST_F(Box, OneOpenedFromATimerGetsItsAnswer) {
    run([&] {
        const auto timer = face->TimerNew();
        int answer = 0;
        const auto asking = timer->OnTimer.connect([&] {
            // Switched off first, since the modal call below runs the loop inside this handler and
            // the timer would otherwise fire again and open another box.
            timer->SetEnabled(false);
            soon([&] { press(KEY_V7), wait(); });
            answer = face->MsgBoxModal({L"Done"});
        });
        timer->SetEnabled(true);
        wait(200);
        EXPECT_EQ(answer, 1);
    });
}

TEST_F(Box, MasksStayLockedUntilTheOutermostBoxHasEnded) {
    offerMask(L"intruder");
    run([&] {
        // Queued first, so it runs while the outer box at the end of this body is waiting. It in
        // turn queues the press that answers the inner box.
        soon([&] {
            soon([&] { press(KEY_V6); });
            EXPECT_EQ(face->MsgBoxModal({L"inner"}, 4), 7);
            // The inner box has ended but the outer one still waits, so neither this call nor the
            // end call may remove it, and the count stays at 1.
            EXPECT_FALSE(face->MaskRemoveFromTop());
            face->MsgBoxEnd();
            EXPECT_EQ(face->MaskCount(), 1);
            // The mask is on offer, so only the lock can keep it out. The press that follows must
            // still reach the outer box and give it the answer 1.
            face->MaskAddOnTop(L"intruder", true);
            press(KEY_V7);
        });
        EXPECT_EQ(face->MsgBoxModal({L"outer"}), 1);
    });
}

TEST_F(Box, NonModalOnesAnswerByEventAndEachRestoresWhatItSaved) {
    const auto m = module(L"m");
    run([&] {
        face->MsgBoxNonModal({L"first"}, 4, 17);
        face->InputBoxNonModal({L"second"});
        wait();
        // Drops the events raised by opening the boxes, so that only those from the answers on are
        // compared.
        m->events.clear();
        nativeWindow().type(L"42");
        press(KEY_V7);
        wait();
        // Brings the first box and its keys back to the top; the next press is then its second
        // key, which answers 7. The 17 it was opened with comes back beside that answer.
        face->InputBoxEnd();
        press(KEY_V6);
        press(KEY_V6);
        wait();
        face->MsgBoxEnd();

        std::vector<std::pair<int, Tags>> seen;
        for (const auto& e : m->events) {
            if (e->Id() != eFaceMaskOnTop) seen.emplace_back(e->Id(), tagsOf(*e));
        }
        // The box takes only the first answer; the second press goes on to the modules.
        EXPECT_EQ(seen, (std::vector<std::pair<int, Tags>>{
                            {eMsgBoxResult, {1, L"0", L"42"}}, {eNo, {}}, {eMsgBoxResult, {7, 17}}}));
    });
}

TEST_F(Box, AnEndCallRemovesTheTopMaskWhateverItIs) {
    offerMask(L"mask");
    run([&] {
        face->MsgBoxNonModal({L"box"});
        face->MaskAddOnTop(L"mask", true);
        face->MsgBoxEnd();
        EXPECT_EQ(face->GetTopMask()->TypeName(), L"usrMsgBox");
        face->MsgBoxEnd();
        // Nothing is left to remove by now; the checks at the end of run show that this extra call
        // does no harm to the keys or the stack.
        face->MsgBoxEnd();
    });
}

TEST_F(Box, OneThatCannotBeShownChangesNothing) {
    offerMask(L"mask");
    run([&] {
        // Its line cannot name such an id.
        face->InputBoxNonModal({L"object id"}, Variant(Variant::ObjectRef(face)));
        // The stack takes 32 masks. With it full, the modal call below returns 0 at once, so no
        // key press needs to be queued for it.
        for (int i = 0; i < 32; ++i) face->MaskAddOnTop(L"mask", true);
        EXPECT_EQ(face->MsgBoxModal({L"full"}), 0);
        face->InputBoxNonModal({L"full"});
        EXPECT_EQ(
            errorLines(),
            (Lines{
                L"M:0010 E:0012 Face.InputBoxNonModal() 438: Object doesn't support this property or method",
                L"M:0010 E:0007 Face.MsgBoxModal() 91: Object not set",
                L"M:0010 E:0012 Face.InputBoxNonModal() 91: Object not set"}));
        // Their end calls leave the application's keys and masks too.
        face->InputBoxEnd();
        // One end call for each input box that failed above; the modal one needs none.
        face->InputBoxEnd();
        EXPECT_EQ(face->MaskCount(), 32);
        face->MaskRemoveAll();
    });
    // Replaced only after run has finished, because its closing checks compare the keys of the
    // face it began with.
    face = Face::create({});
    EXPECT_EQ(face->InputBoxModal({L"no window"}), L"");
    EXPECT_EQ(face->MaskCount(), 0);
}

TEST_F(Box, OneThatCannotBeShownLeavesTheEndCallToTheBoxShownBeforeIt) {
    offerMask(L"mask");
    run([&] {
        // Leaves room for exactly one box, so "shown" fits and "full" does not. The single end
        // call must remove the shown one and bring the count back to 31.
        for (int i = 0; i < 31; ++i) face->MaskAddOnTop(L"mask", true);
        face->MsgBoxNonModal({L"shown"});
        face->MsgBoxNonModal({L"full"});
        face->MsgBoxEnd();
        EXPECT_EQ(face->MaskCount(), 31);
        EXPECT_EQ(face->GetTopMask()->TypeName(), L"mask");
        face->MaskRemoveAll();
    });
}

TEST_F(Box, EachThatCannotBeShownTakesOneEndCallOnceTheShownOnesBelowItHaveEnded) {
    offerMask(L"mask");
    run([&] {
        face->MaskAddOnTop(L"mask", true);
        // An id of this kind makes an input box fail without having to fill the stack.
        const Variant objectId{Variant::ObjectRef(face)};
        const auto application = face->KeySave();
        face->MsgBoxNonModal({L"A"}, 4);
        const auto answers = face->KeySave();
        // Describes the stack in one line: the number of masks, the type of the top one and whose
        // keys are set, told apart by the two snapshots.
        const auto state = [&] {
            const auto keys = face->KeySave();
            const auto top = face->GetTopMask();
            return join(face->MaskCount(), L' ', top ? top->TypeName() : L"none", L' ',
                        keys == application ? L"application's keys"
                        : keys == answers   ? L"A's keys"
                                            : L"?");
        };
        face->InputBoxNonModal({L"failed"}, objectId);
        // Taken for the failed box while a modal one waits on top.
        soon([&] {
            face->InputBoxEnd();
            press(KEY_V7);
        });
        EXPECT_EQ(face->MsgBoxModal({L"modal"}), 1);
        EXPECT_EQ(state(), L"2 usrMsgBox A's keys");
        face->MsgBoxNonModal({L"C"});
        face->InputBoxNonModal({L"failed"}, objectId);
        face->InputBoxNonModal({L"failed"}, objectId);

        Lines after;
        // At the start the stack holds the mask, A and C, with two failed boxes opened after C.
        // The first call removes C and leaves 2, the second removes A and leaves 1, and the last
        // two are used up by the failed boxes without touching the mask.
        for (int i = 0; i < 4; ++i) {
            face->MsgBoxEnd();
            after.push_back(state());
        }
        EXPECT_EQ(after, (Lines{L"2 usrMsgBox A's keys", L"1 mask application's keys",
                                L"1 mask application's keys", L"1 mask application's keys"}));
        face->MaskRemoveFromTop();
    });
}

TEST_F(Box, ScalesWithItsIconAndSurvivesAMissingTitleBar) {
    useLanguageTexts();
    machine.files.remove(L"C:\\quav\\app\\images\\Titelbar_HMI.jpg");
    run([&] {
        face->MsgBoxNonModal({L"Prompt", L"Title"}, 64);
        EXPECT_TRUE(errorLines().at(0).starts_with(L"M:0016 E:0001 usrMsgBox.Modul_Init() 53: "));
        EXPECT_THAT(part(L"icoInformation").Bounds(), IsRect(120, 480, 480, 480));
        EXPECT_THAT(part(L"lblUniMsgText").Bounds(), IsRect(720, 480, 3885, 2175));

        // Doubling both sides of the mask doubles every bound: the icon goes from 120, 480, 480,
        // 480 to 240, 960, 960, 960, and the title's font reaches 19.5.
        control(L"Mask1").Move({0, 0, 2 * 4710, 2 * 2685});
        EXPECT_THAT(part(L"icoInformation").Bounds(), IsRect(240, 960, 960, 960));
        EXPECT_THAT(part(L"lblUniMsgText").Bounds(), IsRect(1440, 960, 7770, 4350));
        EXPECT_EQ(part(L"lblUniTitel").Font().Size, 19.5);
        // With only the width doubled the font is 9.75, half of the size before, so extra width
        // alone does not enlarge it.
        control(L"Mask1").Move({0, 0, 2 * 4710, 2685});
        EXPECT_EQ(part(L"lblUniTitel").Font().Size, 9.75);
        face->MsgBoxEnd();
    });
}

}  // namespace
}  // namespace quavface
