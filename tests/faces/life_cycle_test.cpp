#include "core/support/process_state.h"
#include "core/support/window_hook.h"
#include "core/window/key_look.h"
#include "tests/fixtures/window_test.h"

namespace quavface {
namespace {

using testing::Contains;

struct Style {
    FaceStyle style;
    std::wstring window;
    int module;
    int maskAddError;
};

class LifeCycle : public WindowTest, public testing::WithParamInterface<Style> {
protected:
    LifeCycle() {
        machine.files.put(L"C:\\quav\\app\\vrm2\\vrmvers.txt", "06.03");
        machine.dde.start();
    }

    std::int32_t run(const std::function<void()>& body) { return WindowTest::run(GetParam().style, body); }

    std::ptrdiff_t linesWith(const std::wstring& text) const {
        return std::ranges::count_if(logLines(), [&](const auto& line) { return contains(line, text); });
    }

    /// The close box, `FaceClose`, `eFaceShutdown` and the exit button.
    std::vector<std::function<void()>> closingWays() {
        return {
            [&] { nativeWindow().requestClose(); },
            [&] { face->FaceClose(); },
            [&] { face->EventSend(eFaceShutdown, L"test"), wait(); },
            [&] { control(L"KeyExit").Click(); },
        };
    }

    /// Presses the answer key of a box in its `slot`, counted from 0.
    void press(int slot) {
        const int index = (GetParam().style == FaceStyle::HMI_PURE ? KEY_V6 : KEY_V7) - slot;
        user::click(window().SkByIndex(index) ? softKey(index) : control(L"KeyText", index));
    }
    void answerSoon(int slot) {
        machine.loop.post([this, slot] { press(slot); }, 50);
    }
};

TEST_P(LifeCycle, StartupComesOnceAfterTwoSecondsAndNothingIsAmiss) {
    const auto m = module(L"m");
    std::vector<std::int64_t> times;
    m->onEvent = [&](Event& e) { times.push_back(e.Id() == eFaceStartup ? machine.clock.elapsed() : -1); };
    EXPECT_EQ(run([&] {
                  wait(5000);
                  EXPECT_EQ(window().TypeName(), GetParam().window);
                  EXPECT_EQ(nativeWindow().title, L"Test");
                  EXPECT_EQ(nativeWindow().taskbarButton, GetParam().style != FaceStyle::HMI_PURE);
                  EXPECT_EQ(errorLines(), Lines{});
              }),
              0);
    EXPECT_THAT(times, testing::ElementsAre(2000));
    EXPECT_EQ(errorLines(), Lines{});
}

TEST_P(LifeCycle, EveryWayOfClosingFreesEachMaskAndModuleOnce) {
    SystemLog::LogInfoSetModuleId(join(GetParam().module));
    offerMask(L"low");
    offerMask(L"top");
    const std::vector<std::pair<std::function<void()>, int>> waysAndRuns{
        {[&] { nativeWindow().requestClose(); }, 1},
        {[&] { face->FaceClose(); }, 2},
        {[&] { face->EventSend(eFaceShutdown, L"test"), wait(); }, 2},
        {[&] { control(L"KeyExit").Click(); }, 2},
    };
    for (const auto& [close, runs] : waysAndRuns) {
        module(L"m");
        const auto body = [&, &close = close] {
            face->MaskAddOnTop(L"low", true);
            face->MaskAddOnTop(L"top", false);
            wait();
            calls();
            clearLog();
            close();
        };
        EXPECT_EQ(run(body), 0);
        auto freed = calls();
        std::erase_if(freed, [](const auto& call) { return call.ends_with(L".2"); });
        EXPECT_EQ(freed, (Lines{L"top.Free", L"low.Free", L"m.Free"}));
        EXPECT_EQ(linesWith(GetParam().window + L".MainForm_FaceClose():  Benötigte Zeit-> 0 mSek."), runs);
        EXPECT_TRUE(machine.desktop.windows().empty());
    }
    const bool silent = GetParam().window.ends_with(L"Transponder");
    EXPECT_EQ(
        linesWith(L" E:9990 " + GetParam().window + L".KeyExit_Click() Anwendung wird händisch beendet."),
        silent ? 0 : 1);
}

TEST_P(LifeCycle, ClosingEndsTheWaitOfEveryModalBoxButAnswersTheOneThatAFreeAsks) {
    const auto m = module(L"m");
    offerMask(L"mask");
    std::wstring typed = L"unanswered";
    int answer = 0;
    int late = 0;
    m->onFree = [&] {
        answerSoon(0);
        late = face->MsgBoxModal({L"late"});
    };
    m->onEvent = [&](Event& e) {
        if (e.Id() == 1000) answer = face->MsgBoxModal({L"outer"});
        if (e.Id() == 1001) typed = face->InputBoxModal({L"inner"});
    };
    EXPECT_EQ(run([&] {
                  face->MaskAddOnTop(L"mask", true);
                  face->EventSend(1000, L"test");
                  face->EventSend(1001, L"test");
                  machine.loop.post([&] { nativeWindow().requestClose(); }, 100);
                  wait(200);
              }),
              0);
    EXPECT_EQ(answer, -20);
    EXPECT_EQ(typed, L"");
    EXPECT_EQ(late, 1);
    EXPECT_THAT(calls(), testing::AllOf(Contains(L"mask.Free").Times(1), Contains(L"m.Free").Times(1)));
    EXPECT_FALSE(process().ModalActive());
}

TEST_P(LifeCycle, EveryWayOfClosingAnswersTheQuestionsOfMasksAndModulesInTheirFree) {
    const std::array masks{offerMask(L"low"), offerMask(L"top")};
    for (const auto& close : closingWays()) {
        bool closing = false;
        Lines asked;  // who asked, and the answer
        const auto question = [&](Probe& who, int slot) {
            who.onFree = [&, slot] {
                EXPECT_TRUE(closing) << "asked before the close";
                answerSoon(slot);
                asked.push_back(join(who.TypeName(), L": ", face->MsgBoxModal({L"Save changes?"}, 4)));
            };
        };
        const auto input = [&](Probe& who, std::wstring text) {
            who.onFree = [&, text] {
                EXPECT_TRUE(closing) << "asked before the close";
                machine.loop.post([&] { nativeWindow().type(text), press(0); }, 50);
                asked.push_back(join(who.TypeName(), L": ", face->InputBoxModal({L"Name?"})));
            };
        };
        const std::array modules{module(L"m1"), module(L"m2")};
        question(*masks[0], 1);
        question(*masks[1], 0);
        input(*modules[0], L"Fräser");
        input(*modules[1], L"Bohrer");
        EXPECT_EQ(run([&] {
                      face->MaskAddOnTop(L"low", true);
                      face->MaskAddOnTop(L"top", false);
                      closing = true;
                      close();
                  }),
                  0);
        // The masks come back in the next round: no later Free may reach this round's answers.
        for (const auto& probe : {masks[0], masks[1], modules[0], modules[1]}) probe->onFree = nullptr;
        EXPECT_EQ(asked, (Lines{L"top: 6", L"low: 7", L"m1: Fräser", L"m2: Bohrer"}));
        EXPECT_TRUE(machine.desktop.windows().empty());
    }
}

TEST_P(LifeCycle, AQuestionOfAFreeEndsWhenTheFaceClosesAgainOrTheThreadIsAskedToQuit) {
    const std::vector<std::function<void()>> interruptions{
        [&] { face->FaceClose(); },
        [&] { nativeWindow().requestClose(); },
        [&] { machine.loop.requestQuit(); },
    };
    for (const auto& interrupt : interruptions) {
        int answer = 0;
        module(L"m")->onFree = [&] {
            machine.loop.post(interrupt, 50);
            answer = face->MsgBoxModal({L"Save changes?"});
        };
        EXPECT_EQ(run([&] { face->FaceClose(); }), 0);
        EXPECT_EQ(answer, -20);
        EXPECT_EQ(calls(), Lines{L"m.Free"});
        EXPECT_TRUE(machine.desktop.windows().empty());
        EXPECT_FALSE(process().ModalActive());
    }
}

TEST_P(LifeCycle, AMaskThatCannotBeMadeLeavesTheFaceUsable) {
    const auto good = offerMask(L"good");
    machine.desktop.registerControl(L"no.modul", {50, 50}, [] { return std::make_shared<SystemTimer>(); });
    run([&] {
        face->MaskAddOnTop(L"good", true);
        for (const auto* progId : {L"unknown", L"no.modul"}) {
            clearLog();
            EXPECT_EQ(face->MaskAddOnTop(progId, true), nullptr);
            EXPECT_TRUE(errorLines().at(0).starts_with(join(L"M:00", GetParam().module, L" E:000",
                                                            GetParam().maskAddError, L" ", GetParam().window,
                                                            L".MainForm_MaskAddOnTop() ")));
            face->MaskRemoveFromTop();
            EXPECT_TRUE(control(L"fraMaskWindow", 1).Enabled());
        }
        EXPECT_EQ(face->MaskAddOnTop(L"good", true), good);
        EXPECT_EQ(control(L"fraMaskWindow", 2).Bounds(), control(L"fraMaskWindow", 0).Bounds());
    });
}

TEST_P(LifeCycle, TheShutdownBarRunsWhileASlowMaskIsFreed) {
    std::vector<double> values;
    offerMask(L"slow")->onFree = [&] {
        for (int i = 0; i < 21; ++i) {
            wait(i == 0 ? 310 : 300);
            values.push_back(control<forms::ProgressBar>(L"ShutdownProgressBar").Value());
        }
    };
    run([&] { face->MaskAddOnTop(L"slow", true); });
    EXPECT_THAT((std::array{values.at(0), values.at(19), values.at(20)}), testing::ElementsAre(5, 100, 5));
}

TEST_P(LifeCycle, CallsAfterTheCloseDoNoHarm) {
    offerMask(L"late");
    run([] {});
    setAllKeys();
    face->WriteDialog(L"late");
    face->WriteProgressBar(50);
    face->MenueAdd(L"1000", L"late");
    EXPECT_EQ(face->MaskAddOnTop(L"late", true), nullptr);
    EXPECT_EQ(face->MsgBoxModal({L"late"}), 0);
    face->FaceClose();
    wait(5000);
    EXPECT_EQ(face->MaskCount(), 0);
    EXPECT_TRUE(machine.desktop.windows().empty());
}

TEST(KeyLook, OnlyTheFirstDoubleBlankBreaksTheCaption) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", L""},
        {L"Start", L"Start"},
        {L"Neues Programm", L"Neues Programm"},
        {L"Neues  Programm", L"Neues \r\nProgramm"},
        {L"A  B  C", L"A \r\nB  C"},
        {L"A   B", L"A \r\n B"},
        {L"  A", L" \r\nA"},
        {L"A  ", L"A \r\n"},
    };
    for (const auto& [text, caption] : cases) EXPECT_EQ(twoLineCaption(text), caption) << text;
    EXPECT_EQ(softKeyState(false, true), forms::SoftKey::kSelected);
    EXPECT_EQ(softKeyState(true, false), forms::SoftKey::kNormal);
    EXPECT_EQ(softKeyState(false, false), forms::SoftKey::kDisabled);
}

TEST_P(LifeCycle, OnlyHMIFaceLaysItselfOutAgainByName) {
    run([&] {
        const bool offered = GetParam().window == L"HMIFace";
        try {
            invokeResize(window());
            EXPECT_TRUE(offered);
        } catch (const Error& error) {
            EXPECT_FALSE(offered);
            EXPECT_EQ(error.number(), static_cast<int>(Fault::NotSupported));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(AllStyles, LifeCycle,
                         testing::Values(Style{FaceStyle::WINDOWS_PC, L"PCFace", 51, 6},
                                         Style{FaceStyle::OEM_FRAME, L"HMIFace", 50, 7},
                                         Style{FaceStyle::HMI_PURE, L"HMI_PureFace", 55, 6},
                                         Style{FaceStyle::BoschRexrothBTV40, L"BTV40Face", 53, 6},
                                         Style{FaceStyle::ZUL_Offline, L"HMIFace", 50, 7},
                                         Style{FaceStyle::MTX, L"MTXFace", 54, 6},
                                         Style{FaceStyle::PC_TRANSP, L"PCTransponder", 51, 6},
                                         Style{FaceStyle::HMI_TRANSP, L"HMITransponder", 50, 7}),
                         [](const auto& test) {
                             const auto name = FaceStyleName(test.param.style);
                             return std::string(name.begin(), name.end());
                         });

}  // namespace
}  // namespace quavface
