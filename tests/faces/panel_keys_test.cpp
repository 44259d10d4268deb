#include <algorithm>

#include "core/usr_msg_box.h"
#include "tests/faces/panel_test.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kAllModifiers = kShiftMask | kCtrlMask | kAltMask;

/// The bars and ETC, and what a key stroke did.
struct Outcome {
    std::string bar;
    bool etc;
    std::vector<int> sent = {};
    bool consumed = true;
    /// How often ETC was set, each of which the face shows again.
    int etcRepaints = 0;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << testing::PrintToString(
        std::tie(outcome.bar, outcome.etc, outcome.sent, outcome.consumed, outcome.etcRepaints));
}

/// The key that function key `f`, 2 to 9, stands for.
int keyAbove(int f, const std::string& bar) {
    return (bar == "H" ? KEY_H0 : KEY_V0) + f - 2;
}

// Every function key first takes ETC away, then sets it again where the table says so.
Outcome btv40Table(int f, int shift, const Outcome& before, bool /*showEtc*/) {
    if (f == 1 && shift == 0)
        return before.bar == "H" ? Outcome{"V", false, {}, true, 2} : Outcome{"H", true, {}, true, 2};
    if (f >= 2 && f <= 9) return {"V", false, {keyAbove(f, before.bar)}, true, before.bar == "H" ? 2 : 1};
    if (f == 10) return {before.bar, true, {KEY_ETC}, true, 2};
    const bool isFunctionKey = f >= 1 && f <= 12;
    return {before.bar, before.etc && !isFunctionKey, {}, false, isFunctionKey ? 1 : 0};
}

Outcome mtxTable(int f, int shift, const Outcome& before, bool showEtc) {
    if (f == 1 && shift == 0)
        return before.bar == "H" ? Outcome{"V", false, {}, true, 1} : Outcome{"H", showEtc, {}, true, 1};
    if (f >= 2 && f <= 9 && shift == 0) return {"V", false, {keyAbove(f, before.bar)}, true, 1};
    if (f == 1 && shift == kShiftMask) {
        return showEtc && before.bar == "H" ? Outcome{"H", true, {KEY_ETC}, true, 1} : before;
    }
    return {before.bar, before.etc, {}, false};
}

int etcRepaintsIn(const std::vector<std::wstring>& lines) {
    return static_cast<int>(std::ranges::count_if(lines, [](const std::wstring& line) {
        return line.find(L"Face.KeyUpdate( KeyIdx:18 ") != line.npos;
    }));
}

TEST_P(BothPanels, TheKeyTableHoldsForEveryKeyModifierAndBarState) {
    const auto mask = offerMask(L"Mask");
    machine.desktop.otherWindows = {L"Indramat"};
    run(GetParam(), [&] {
        setAllKeys();
        SystemLog::AddModuleRange(53, 54);
        face->MaskAddOnTop(L"Mask", true);
        auto& passedOn = dynamic_cast<headless::VirtualHosted&>(user::widgetOver(control(L"Mask1"))).keys;
        const auto check = [&](int f, int shift, const Outcome& before, bool showEtc) {
            if (bar() != before.bar) press(1);
            face->SetKeyShowEtc(showEtc);
            face->SetKeyEnabled(KEY_ETC, before.etc);
            clearLog();
            press(f, shift);
            const Outcome outcome{bar(), face->KeyEnabled(KEY_ETC), keysSentTo(*mask),
                                  std::exchange(passedOn, {}).empty(), etcRepaintsIn(logLines())};
            EXPECT_EQ(outcome, (mtx() ? mtxTable : btv40Table)(f, shift, before, showEtc))
                << 'F' << f << ", modifiers " << shift << ", bar " << before.bar << ", ETC " << before.etc
                << ", KeyShowEtc " << showEtc;
            EXPECT_THAT(errorLines(), IsEmpty());
        };
        // "F0" and F13 are the key codes next to the table.
        for (int f = 0; f <= 13; ++f) {
            for (int shift = 0; shift <= kAllModifiers; ++shift) {
                for (const Outcome& before : {Outcome{"V", false}, {"V", true}, {"H", false}, {"H", true}}) {
                    check(f, shift, before, false);
                    check(f, shift, before, true);
                }
            }
        }
        // Only those two keys jump, with all modifiers, in each of the eight states.
        EXPECT_EQ(machine.desktop.activatedWindows, Lines(mtx() ? 0 : 2 * 8, L"Indramat"));
    });
}

TEST_P(BothPanels, F1WithoutAnyBar) {
    run(GetParam(), [&] {
        setAllKeys();
        control(L"fraVSKeys").SetVisible(false);
        press(1);
        EXPECT_EQ(bar(), mtx() ? "H" : "");
        EXPECT_EQ(face->KeyEnabled(KEY_ETC), mtx());
        const auto line = errorLine(L"0012", L".KeyTranslate(112, 0): Weder HSK noch VSK sichtbar.");
        EXPECT_EQ(errorLines(), mtx() ? Lines{line} : Lines{});
    });
}

TEST_F(PanelTest, AMissingWindowToJumpToIsLogged) {
    run(kBTV40, [&] {
        nativeWindow().pressKey('A', kAllModifiers);
        EXPECT_THAT(errorLines(), ElementsAre(StartsWith(L"M:0053 E:0012 BTV40Face.JumpToBR() ")));
    });
}

TEST_P(BothPanels, AKeyStrokeIsTraced) {
    run(GetParam(), [&] {
        SystemLog::AddModuleRange(53, 54);
        clearLog();
        nativeWindow().pressKey('A', kCtrlMask);
        EXPECT_EQ(logLines(), mtx()
                                  ? (Lines{L"M:0054        MTXFace.Form_KeyDown(65, 2) ",
                                           L"M:0054        MTXFace.KeyTranslate( KeyCode:65,  Shift:2) "})
                                  : (Lines{L"M:0053        BTV40Face.Form_KeyDown() ",
                                           L"M:0053        BTV40Face.KeyTranslate( KeyCode:65,  Shift:2) "}));
    });
}

TEST_P(BothPanels, AfterAnActivationTheFunctionKeysPressTheKeysThatAreSeen) {
    const auto app = module(L"app");
    run(GetParam(), [&] {
        setAllKeys();
        press(1);
        nativeWindow().activate(true);
        EXPECT_EQ(bar(), "V");
        press(5);
        EXPECT_THAT(keysSentTo(*app), ElementsAre(KEY_V3));
    });
}

TEST_P(BothPanels, ClicksSendTheirKeyAndOnlyAVKeyTakesEtcAway) {
    const auto app = module(L"app");
    run(GetParam(), [&] {
        setAllKeys();
        press(1);
        face->SetKeyEnabled(KEY_ETC, true);
        for (const int key : {KEY_H0, KEY_H3, KEY_H7, KEY_RECALL, KEY_ETC}) user::click(softKey(key));
        EXPECT_THAT(keysSentTo(*app), ElementsAre(KEY_H0, KEY_H3, KEY_H7, KEY_RECALL, KEY_ETC));
        EXPECT_EQ(bar(), "H");

        press(1);
        face->SetKeyEnabled(KEY_ETC, true);
        user::click(softKey(KEY_V3));
        EXPECT_THAT(keysSentTo(*app), ElementsAre(KEY_V3));
        EXPECT_EQ(bar(), "V");
        EXPECT_FALSE(face->KeyEnabled(KEY_ETC));
    });
}

TEST_P(BothPanels, OnlyARepaintedVKeyBringsTheVerticalBarBack) {
    run(GetParam(), [&] {
        for (int key = 0; key < kKeyCount; ++key) {
            setAllKeys();
            press(1);
            face->SetKeyEnabled(KEY_ETC, true);
            nativeWindow().resize(700 + key, 500);
            face->KeyText(key, L"new");
            EXPECT_EQ(bar(), isVKey(key) ? "V" : "H") << key;
            EXPECT_EQ(face->KeyEnabled(KEY_ETC), !isVKey(key)) << key;
        }
    });
}

TEST_P(BothPanels, EveryVKeyThatIsMadeOrClearedBringsTheVerticalBarAndTakesEtcAway) {
    SystemLog::AddModuleRange(53, 54);
    run(GetParam(), [&] {
        EXPECT_EQ(bar(), "V");
        // Eight V keys made, eight cleared, and ETC cleared itself.
        EXPECT_EQ(etcRepaintsIn(logLines()), 17);
    });
}

TEST_P(BothPanels, KeysShowTheirTextAndState) {
    run(GetParam(), [&] {
        EXPECT_EQ(softKey(KEY_V2).State(), forms::SoftKey::kDisabled);
        setAllKeys();
        face->KeyText(KEY_V2, L"AB  CD  EF");
        face->SetKeySelected(KEY_H1, true);
        EXPECT_EQ(softKey(KEY_V2).Caption(), L"AB \r\nCD  EF");
        EXPECT_EQ(softKey(KEY_V2).State(), forms::SoftKey::kNormal);
        EXPECT_EQ(softKey(KEY_H1).State(), forms::SoftKey::kSelected);
        EXPECT_EQ(softKey(KEY_RECALL).Caption(), L"^");
        EXPECT_EQ(softKey(KEY_ETC).Caption(), L">");
        EXPECT_FALSE(softKey(KEY_INFO).Visible());

        for (const int noKey : {-1, 19, 40000}) window().KeyUpdate(noKey, L"x", true, false);
        EXPECT_THAT(errorLines(), ElementsAre(errorLine(L"0004", L".MainForm_KeyUpdate() Overflow40000")));
    });
}

TEST_P(BothPanels, AMessageBoxSwallowsTypingAndIsAnsweredByFunctionKey) {
    run(GetParam(), [&] {
        setAllKeys();
        press(1);
        SystemLog::AddModuleRange(16, 16);
        machine.loop.post([&] {
            EXPECT_EQ(bar(), "V");
            clearLog();
            nativeWindow().type(L"a");
            EXPECT_THAT(logLines(),
                        ElementsAre(L"M:0016        usrMsgBox.txtFocus_KeyPress(97). Code deleted!"));
            press(9);
        });
        EXPECT_EQ(face->MsgBoxModal({.Prompt = L"Go on?"}), 1);
        EXPECT_EQ(softKey(KEY_V7).Caption(), L"K15");
    });
}

TEST_F(PanelTest, OnlyThePanelStylesHoldTheKeyboardInTheBoxsHiddenField) {
    for (const FaceStyle style : {kBTV40, kMTX, FaceStyle::WINDOWS_PC, FaceStyle::HMI_PURE}) {
        const bool panel = style == kBTV40 || style == kMTX;
        run(style, [&] {
            machine.loop.post([&] {
                auto& box = dynamic_cast<usrMsgBox&>(*face->GetTopMask());
                const forms::Control& field = *box.Controls().Item(L"txtFocus");
                EXPECT_EQ(field.Left(), -1000);
                EXPECT_EQ(field.Visible(), panel);
                EXPECT_EQ(field.Enabled(), panel);
                EXPECT_EQ(field.HasFocus(), panel);
                face->EventSend(eOk, L"test");
            });
            EXPECT_EQ(face->MsgBoxModal({.Prompt = L"Go on?"}), 1) << static_cast<int>(style);
        });
    }
}

TEST_P(BothPanels, AnInputBoxTakesTheFocusFromTheHiddenField) {
    run(GetParam(), [&] {
        machine.loop.post([&] {
            nativeWindow().type(L"G54");
            press(9);
        });
        EXPECT_EQ(face->InputBoxModal({}), L"G54");
    });
}

}  // namespace
}  // namespace quavface
