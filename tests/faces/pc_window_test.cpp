/*
 * Runs each scenario once for every style in kPcStyles and checks the window's layout, keys,
 * masks, size storage and log. A scenario first prepares files, masks or the screen on the
 * simulated machine, then hands its body to open(), which runs it while the window is up. The body
 * acts through face as the client and through nativeWindow() and user:: as the operator, and waits
 * so that timers and queued events can run. The window reads its stored size on activation, so
 * storeSize has to come before open(). Error lines checked after open() returns also cover the
 * closing of the window.
 */
#include <cmath>

#include "core/support/ini_access.h"
#include "tests/faces/pc_test.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bounds are in twips, 15 to a pixel, while nativeWindow().resize takes pixels and includes the
// window border of 8 x 27 pixels: 1288 x 987 leaves a client area of 1280 x 960. The smallest
// window, 9600 x 7200 twips, is therefore 640 x 480 pixels.
class PcWindowTest : public PcTest {
protected:
    // Takes text rather than numbers so that a test can also store something that is no number.
    void storeSize(const std::string& width, const std::string& height) {
        // faceIniPath() has no extension. It is appended here, whereas IniGet takes it as a
        // separate argument; both have to lead to the same file, or stored() would not see what
        // storeSize wrote.
        machine.files.put(faceIniPath() + L".ini", "[Size]\nWidth=" + width + "\nHeight=" + height + "\n");
    }
    // Reads the file back as text, so a comparison also covers the form in which a number was
    // written.
    static std::wstring stored() {
        const auto read = [](const wchar_t* key) {
            return FaceTools::IniGet(faceIniPath(), L"Size", key, L"none", L"ini");
        };
        return join(read(L"Width"), L" x ", read(L"Height"));
    }
};
INSTANTIATE_TEST_SUITE_P(Styles, PcWindowTest, kPcStyles);

TEST_P(PcWindowTest, OpensInTheDesignLayout) {
    open([&] {
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 9600, 7200));
        EXPECT_THAT(boundsOf(L"fraMaskWindow", 0), IsRect(50, 50, 8180, 5400));
        EXPECT_THAT(boundsOf(L"fraHSKeys"), IsRect(-60, 5460, 9650, 660));
        EXPECT_THAT(boundsOf(L"fraVSKeys"), IsRect(8300, -80, 1250, 5580));
        EXPECT_THAT(softKey(KEY_H3).Bounds(), IsRect(3600, 180, 1180, 480));
        EXPECT_THAT(softKey(KEY_V7).Bounds(), IsRect(40, 5050, 1180, 480));
        EXPECT_THAT(boundsOf(L"ProgressBar"), IsRect(0, 6180, 1700, 340));
        // With the version label the row ends at 1700 + 6470 = 8170, just left of the label at
        // 8180. Without it the row runs on to 9430.
        EXPECT_THAT(boundsOf(L"DialogRow"), IsRect(1700, 6200, transponder() ? 6470 : 7730, 310));
        EXPECT_EQ(window().Controls().find(L"lblVersion") != nullptr, transponder());
        EXPECT_FALSE(control(L"KeyExit").Visible());
        EXPECT_FALSE(softKey(KEY_INFO).Visible());
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_P(PcWindowTest, OpensAtTheStoredSizeAndStoresANewOneASecondAfterTheLastResize) {
    // The border does not scale. The design's client area is 9600 - 120 = 9480 by 7200 - 405 =
    // 6795 twips; doubled and with the border added again this gives 19080 x 13995. Everything
    // inside then doubles exactly, such as the mask frame from 8180 x 5400 to 16360 x 10800.
    storeSize("19080", "13995");  // twice the design's client area
    open([&] {
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 19080, 13995));
        EXPECT_THAT(boundsOf(L"fraMaskWindow", 0), IsRect(100, 100, 16360, 10800));
        EXPECT_THAT(softKey(KEY_ETC).Bounds(), IsRect(18260, 12400, 620, 620));
        EXPECT_EQ(softKey(KEY_H0).Font().Size, 16);

        nativeWindow().resize(900, 700);
        wait(900);
        // 800 pixels are 12000 twips and are kept, but 300 pixels are only 4500, so the height is
        // raised to 7200.
        nativeWindow().resize(800, 300);
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 12000, 7200));
        wait(900);
        // 1800 ms have passed since the first resize but only 900 since the second. The old size
        // still being there shows that each resize starts the delay afresh.
        EXPECT_EQ(stored(), L"19080 x 13995");

        const auto before = layout();
        // The delay runs out while the window is minimized. What gets stored must be the last
        // normal size, and restoring the window must bring back the same layout.
        nativeWindow().setState(WindowState::Minimized);
        wait(2000);
        EXPECT_EQ(stored(), L"12000 x 7200");
        nativeWindow().setState(WindowState::Normal);
        expectLayout(before);
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

// Width and height are judged separately, up to a point where one is unreadable: the readable one
// survives if it is large enough. In the first case 5000 is readable but below 7200, so both sides
// end at the minimum.
TEST_P(PcWindowTest, ADamagedOrTooSmallSizeGivesTheMinimum) {
    // A size is read in single precision, and beyond its range is no number.
    const struct {
        const char* width;
        const char* height;
        // Only width and height of this rectangle are compared; the window is expected at 0, 0 in
        // each case.
        forms::Rect placed;
    } cases[] = {
        {"abc", "5000", {0, 0, 9600, 7200}},
        {"12000", "1e39", {0, 0, 12000, 7200}},
        {"-1e39", "9000", {0, 0, 9600, 9000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        storeSize(c.width, c.height);
        clearLog();
        open([&] {
            EXPECT_THAT(window().Bounds(), IsRect(0, 0, c.placed.width, c.placed.height));
            // Waiting past the one-second delay shows that the corrected size replaces the damaged
            // one in the file, without any resize by the user.
            wait(1100);
            EXPECT_EQ(stored(), join(c.placed.width, L" x ", c.placed.height));
        });
        EXPECT_THAT(errorLines(), ElementsAre(errorLine(1, 1, L".Form_Activate() Type mismatch")));
    }
}

// A size the window cannot use must not reach the file, or the next opening would fail to read it.
// The infinite-looking height ends as 7200, and the NaN width leaves the 12000 of the move before
// it in place instead of dropping to 9600.
TEST_P(PcWindowTest, NoValueIsStoredThatTheReadWouldRefuse) {
    open([&] {
        window().Move({0, 0, 12000, 1e39});
        wait(1100);
        EXPECT_EQ(stored(), L"12000 x 7200");
        window().Move({0, 0, std::nan(""), 9000});
        wait(1100);
        EXPECT_EQ(stored(), L"12000 x 9000");
    });
}

TEST_P(PcWindowTest, LaterActivationsKeepTheScaledLayoutAndTheView) {
    storeSize("15000", "10500");
    open([&] {
        setAllKeys();
        face->SetKeyEnabled(KEY_RECALL, true);
        switchView(eLayoutToolbar);
        const auto before = layout();
        // Form_Activate runs again each time the window regains the focus, so it must not scale an
        // already scaled layout a second time or switch back from the toolbar view.
        for (int i = 0; i < 3; ++i) nativeWindow().activate(true);
        expectLayout(before);
        EXPECT_THAT(errorLines(), IsEmpty());

        nativeWindow().setState(WindowState::Maximized);
        const auto maximized = layout();
        // Activating a maximized window does log one error, but the layout has to stay as it was.
        // Only the start of the line is compared, so the error text itself is left open.
        nativeWindow().activate(true);
        expectLayout(maximized);
        EXPECT_THAT(errorLines(), ElementsAre(testing::StartsWith(errorLine(1, 1, L".Form_Activate() "))));
    });
}

// Goes through 2 keys x 2 states x 3 roads, opening a new window for each of the 12 combinations,
// so that no key state carries over from one to the next.
TEST_P(PcWindowTest, ResizesAndActivationsLeaveRecallAndEtcAsTheClientSetThemAlsoWhereSelected) {
    machine.files.put(L"C:\\quav\\app\\SystemLog.xml", R"(<Log moduleId="17,51"/>)");
    enum Road { Resize, ActivationAtTheStoredSize, ActivationAfterAResize };
    for (const int index : {KEY_RECALL, KEY_ETC}) {
        // Disabled while selected, or enabled while selected.
        for (const bool disabled : {true, false}) {
            for (const Road road : {Resize, ActivationAtTheStoredSize, ActivationAfterAResize}) {
                SCOPED_TRACE(testing::Message() << "key " << index << (disabled ? " disabled" : " enabled")
                                                << ", road " << road);
                open([&] {
                    const auto application = module(L"application");
                    // The enabled case selects the key before KeySet as well as after it, while
                    // the disabled case selects it once and then disables it. The order matters,
                    // because each call may repaint the key and move the status row.
                    if (!disabled) face->SetKeySelected(index, true);
                    face->KeySet(KEY_RECALL, 1016, L"");
                    face->KeySet(KEY_ETC, 1018, L"");
                    face->SetKeySelected(index, true);
                    if (disabled) face->SetKeyEnabled(index, false);
                    wait(kSettleMs);
                    // Set-up has settled by now, so the lines examined below come from the chosen
                    // road alone.
                    clearLog();
                    if (road != ActivationAtTheStoredSize) nativeWindow().resize(700, 550);
                    if (road != Resize) nativeWindow().activate(true);
                    wait(kSettleMs);
                    // Besides the key under test, the other one of the pair must still be enabled,
                    // so a road that resets both keys is noticed too.
                    EXPECT_EQ(face->KeyEnabled(index), !disabled);
                    EXPECT_TRUE(face->KeyEnabled(index == KEY_ETC ? KEY_RECALL : KEY_ETC));
                    if (road == ActivationAtTheStoredSize) {
                        // It reads the stored size, and finds nothing to lay out or to paint.
                        auto lines = logLines();
                        std::erase_if(lines,
                                      [](const auto& line) { return contains(line, L"FaceTools.IniGet("); });
                        EXPECT_THAT(lines,
                                    ElementsAre(join(L"M:0051        ", name(), L".Form_Activate() ")));
                    }
                    if (road == Resize) {
                        // The row stands where paints of the two keys put it, ETC first.
                        const auto row = boundsOf(L"DialogRow");
                        // Laying out both keys again must not move the row. If it did, the resize
                        // would have left it somewhere other than where the key updates place it.
                        face->KeyLayout(KEY_ETC);
                        face->KeyLayout(KEY_RECALL);
                        EXPECT_EQ(boundsOf(L"DialogRow"), row);
                    }
                    // Where the row has taken a key's room back, it takes the click.
                    user::click(softKey(index));
                    wait();
                    std::vector<int> sent;
                    for (const auto& e : application->events) sent.push_back(e->Id());
                    // setAllKeys is not used here; the ids come from the two KeySet calls, 1016
                    // for key 16 and 1018 for key 18, which is why 1000 + index fits both.
                    EXPECT_EQ(sent, disabled ? std::vector<int>{} : std::vector{1000 + index});
                });
            }
        }
    }
}

TEST_P(PcWindowTest, AWindowMaximizedOnTooSmallAScreenLogsItsResize) {
    // 600 x 400 pixels are 9000 x 6000 twips, less than the minimum in both directions, so
    // maximizing cannot give the window the size it insists on.
    machine.desktop.setScreen(600, 400);
    open([&] { nativeWindow().setState(WindowState::Maximized); });
    EXPECT_THAT(errorLines(), ElementsAre(testing::StartsWith(errorLine(13, 22, L".Form_Resize() "))));
}

TEST_P(PcWindowTest, OnlyPCFaceScalesAMaskThatItCentres) {
    // 200 x 100 pixels are 3000 x 1500 twips. The transponder window keeps that size, PCFace
    // doubles it to 6000 x 3000, and both centre the frame within frame 0. The mask itself then
    // fills its frame from 0, 0.
    offerMask(L"Small", {200, 100});
    open([&] {
        nativeWindow().resize(1288, 987);  // a client area of 1280 x 960
        face->MaskAddOnTop(L"Small", false);
        const auto area = boundsOf(L"fraMaskWindow", 0);
        const double width = transponder() ? 3000 : 6000;
        const double height = width / 2;
        EXPECT_THAT(boundsOf(L"fraMaskWindow", 1),
                    IsRect(area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width,
                           height));
        EXPECT_THAT(boundsOf(L"Mask1"), IsRect(0, 0, width, height));
    });
}

TEST_P(PcWindowTest, TheStatusRowStaysInFrontOfAMaskThatReachesIntoIt) {
    offerMask(L"Tall", {600, 560});
    open([&] {
        face->MaskAddOnTop(L"Tall", false);
        const auto* mask = &user::widgetOver(control(L"Mask1"));
        for (const auto* name : {L"ProgressBar", L"DialogRow"}) {
            const forms::Rect row = boundsOf(name);
            const forms::Rect frame = boundsOf(L"fraMaskWindow", 1);
            // Makes sure that the mask's frame really reaches below the middle of the row; without
            // an overlap the next check would pass whatever the stacking order. ASSERT_GT returns
            // from the enclosing lambda when it fails, so that lambda has to return void.
            ASSERT_GT(frame.top + frame.height, row.top + row.height / 2) << name;
            EXPECT_NE(&user::widgetOver(control(name)), mask) << name;
        }
    });
}

TEST_P(PcWindowTest, OnlyTheTopMasksFrameIsEnabled) {
    offerMask(L"Low");
    offerMask(L"High");
    open([&] {
        // Gives one digit per mask from the bottom up: "01" means that the lower of two masks is
        // disabled and the upper one enabled.
        const auto enabled = [&] {
            std::wstring states;
            for (int n = 1; n <= face->MaskCount(); ++n)
                states += control(L"fraMaskWindow", n).Enabled() ? L'1' : L'0';
            return states;
        };
        face->MaskAddOnTop(L"Low", true);
        EXPECT_THAT(boundsOf(L"fraMaskWindow", 1), IsRect(50, 50, 8180, 5400));
        EXPECT_THAT(boundsOf(L"Mask1"), IsRect(0, 0, 8180, 5400));
        face->MaskAddOnTop(L"High", false);
        EXPECT_EQ(enabled(), L"01");
        face->MaskRemoveFromTop();
        EXPECT_EQ(enabled(), L"1");
        // Once the last mask is gone, its control is removed as well and frame 0, the empty base,
        // is enabled.
        face->MaskRemoveFromTop();
        EXPECT_TRUE(control(L"fraMaskWindow", 0).Enabled());
        EXPECT_EQ(window().Controls().find(L"Mask1"), nullptr);
    });
}

TEST_P(PcWindowTest, TheTwoWindowsDifferInWhatTheyShowAndLog) {
    open([&] {
        EXPECT_EQ(
            std::ranges::count_if(logLines(), [](auto& line) { return contains(line, L"Style=" + name()); }),
            transponder() ? 0 : 1);
        // Called for both styles, though only the transponder window has a label for it. The first
        // error line below belongs to WritePicNrHMI, so this call must not log an error on the
        // other style either.
        face->WriteVersion(L"V1");
        if (transponder()) {
            EXPECT_EQ(control<forms::Label>(L"lblVersion").Caption(), L"V1");
        }
        face->WritePicNrHMI(5);
        face->MaskAddOnTop(L"Unknown", true);
        const auto lines = errorLines();
        EXPECT_EQ(
            lines.at(0),
            errorLine(14, 67,
                      L".MainForm_WritePicNrHMI() Bildnummer kann in PC-Version nicht geschrieben werden!"));
        EXPECT_THAT(lines.at(1), testing::StartsWith(errorLine(6, 6, L".MainForm_MaskAddOnTop() ")));
        EXPECT_EQ(lines.at(1).ends_with(L" (429)"), !transponder());

        face->MaskRemoveAll();
        clearLog();
        // KeyExit is invisible, so its handler is called directly. Calling a copy matters: the
        // handler unloads the window, and the function being run must not vanish together with the
        // control that holds it.
        const auto exit = control(L"KeyExit").Click;
        exit();
        EXPECT_FALSE(window().IsLoaded());
        EXPECT_EQ(errorLines(),
                  transponder()
                      ? Lines{}
                      : Lines{L"M:0051 E:9990 PCFace.KeyExit_Click() Anwendung wird händisch beendet."});
    });
}

TEST_P(PcWindowTest, KeysShowTheirTextAndStateAndSendTheirEvents) {
    const auto app = module(L"app");
    open([&] {
        setAllKeys();
        face->KeyText(KEY_V1, L"Start  Job");
        face->SetKeySelected(KEY_H1, true);
        face->SetKeyEnabled(KEY_H2, false);
        // The two blanks mark the line break: the first stays and the caption goes on in a new
        // line.
        EXPECT_EQ(softKey(KEY_V1).Caption(), L"Start \r\nJob");
        EXPECT_EQ(softKey(KEY_RECALL).Caption() + softKey(KEY_INFO).Caption() + softKey(KEY_ETC).Caption(),
                  L"^>");
        EXPECT_EQ(softKey(KEY_H0).State(), forms::SoftKey::kNormal);
        EXPECT_EQ(softKey(KEY_H1).State(), forms::SoftKey::kSelected);
        EXPECT_EQ(softKey(KEY_H2).State(), forms::SoftKey::kDisabled);

        // KEY_H2 is disabled and sends nothing. KEY_INFO cannot be clicked because it is hidden,
        // so F12 stands in for it and its event, 1017, arrives last, after 1018.
        for (const int key : {KEY_H0, KEY_H2, KEY_H7, KEY_V0, KEY_V7, KEY_RECALL, KEY_ETC})
            user::click(softKey(key));
        nativeWindow().pressKey(user::functionKey(12));
        wait();
        EXPECT_EQ(calls(), (Lines{L"app.1000", L"app.1007", L"app.1008", L"app.1015", L"app.1016",
                                  L"app.1018", L"app.1017"}));
    });
}

TEST_P(PcWindowTest, AnUpdateOfAKeyThatIsNoneDoesNothingAndOneBeyondSixteenBitsIsLogged) {
    open([&] {
        const auto before = layout();
        // 19 and -1 lie just outside the keys 0 to 18 and are ignored silently. 70000 does not fit
        // a signed 16-bit number, so it fails with an overflow before any key is looked up.
        for (const int index : {19, -1, 70'000}) face->window()->KeyUpdate(index, L"X", true, false);
        expectLayout(before);
    });
    EXPECT_THAT(errorLines(),
                ElementsAre(errorLine(4, 4, L".MainForm_KeyUpdate(70000, X, True, False) Overflow")));
}

TEST_P(PcWindowTest, TheStatusRowMakesRoomForRecallAndEtcAndKeepsThemWithinReach) {
    struct Step {
        int key;
        bool enabled;
        // dialogNarrower is what the row loses from its full width, which is 6470 or 7730
        // depending on the style. In the first step both keys take 310 each, so it is 620;
        // clearing RECALL returns 310 and clearing ETC the rest. The steps build on each other, so
        // their order cannot be changed.
        double barLeft, dialogLeft, dialogNarrower, versionLeft;
    };
    // ETC counts as shown from the activation until it is first disabled. The bar keeps the place of the
    // last RECALL update, also where the dialog row comes back over its end.
    const Step steps[] = {
        {KEY_RECALL, true, 380, 2080, 620, 8180}, {KEY_RECALL, false, 0, 1700, 310, 8180},
        {KEY_ETC, false, 0, 1700, 0, 8180},       {KEY_ETC, true, 0, 1700, 310, 7770},
        {KEY_RECALL, true, 380, 2010, 310, 7770}, {KEY_ETC, false, 380, 1700, 0, 8180},
        {KEY_RECALL, false, 0, 1700, 0, 8180},
    };
    const auto seenAt = [&](const forms::Control& place) {
        const auto texts = user::paintingOf(place).texts;
        return texts.empty() ? L"" : texts.front().text;
    };
    open([&] {
        for (const auto& [key, enabled, barLeft, dialogLeft, dialogNarrower, versionLeft] : steps) {
            SCOPED_TRACE(testing::Message() << key << ' ' << enabled);
            enabled ? face->KeySet(key, 1000 + key, L"") : face->KeyClear(key);
            EXPECT_THAT(boundsOf(L"ProgressBar"), IsRect(barLeft, 6180, 1700, 340));
            EXPECT_THAT(boundsOf(L"DialogRow"),
                        IsRect(dialogLeft, 6200, (transponder() ? 6470 : 7730) - dialogNarrower, 310));
            if (transponder()) {
                EXPECT_THAT(boundsOf(L"lblVersion"), IsRect(versionLeft, 6200, 1290, 310));
            }
            // Compares what is actually painted rather than the caption, so a key that is enabled
            // but covered, or cleared but still painted, fails.
            EXPECT_EQ(seenAt(softKey(KEY_RECALL)) == L"^", face->KeyEnabled(KEY_RECALL));
            if (face->KeyEnabled(KEY_ETC)) {
                EXPECT_EQ(seenAt(softKey(KEY_ETC)), L">");
            }
            EXPECT_NE(seenAt(control(L"KeyEtc")), L">");
        }
    });
}

TEST_P(PcWindowTest, TracesItsLifeUnderItsOwnName) {
    machine.files.put(L"C:\\quav\\app\\SystemLog.xml", R"(<Log moduleId="51"/>)");
    offerMask(L"Full");
    const auto ownLines = [&] {
        // The blanks fill the place where an error line carries its E: number, so this prefix lets
        // only information lines of module 51 through. KeyUpdate lines are left out because their
        // number depends on how often keys are painted.
        constexpr std::wstring_view kInformation = L"M:0051        ";
        Lines lines;
        for (const auto& line : logLines()) {
            if (line.starts_with(kInformation) && !contains(line, L".KeyUpdate(")) {
                lines.push_back(line.substr(kInformation.size()));
            }
        }
        return lines;
    };
    open([&] {
        face->KeySet(KEY_H0, 1000, L"Start  Job");
        EXPECT_THAT(logLines(), testing::Contains(join(L"M:0051        ", name(),
                                                       L".KeyUpdate( KeyIdx:0 , KeyText:Start  Job , "
                                                       L"IsEnabled:True , IsSelected:False ) ")));
        face->MaskAddOnTop(L"Full", true);
        switchView(eLayoutToolbar);
        nativeWindow().pressKey(user::functionKey(1));
        face->MaskRemoveFromTop();
    });
    // Closing appears twice because unloading the window calls MainForm_FaceClose again before the
    // first call has finished; hence both duration lines stand together at the end.
    Lines expected{L".MainForm_FaceOpen() ",
                   L".Form_Load() ",
                   L".MakeNewSoftkeys() ",
                   L".MoveSoftkeys() ",
                   L".Form_Activate() ",
                   L".MainForm_MaskAddOnTop(Control_MaskName :Full , MaskNumber :1 , FullSize :True ) ",
                   L".MoveSoftkeys() ",
                   L".Form_KeyDown() ",
                   L".MainForm_MaskRemoveFromTop() ",
                   L".MainForm_FaceClose() ",
                   L".Form_QueryUnload() ",
                   L".MainForm_FaceClose() ",
                   L".MainForm_FaceClose():  Benötigte Zeit-> 0 mSek.",
                   L".MainForm_FaceClose():  Benötigte Zeit-> 0 mSek."};
    for (auto& line : expected) line.insert(0, name());
    EXPECT_EQ(ownLines(), expected);
}

TEST_P(PcWindowTest, TheAutomatonPressesKeysUntilTheWindowCloses) {
    machine.system.setLibraryFolder(L"C:\\Auftrag");
    // A key beyond 16 bits presses H0.
    machine.files.put(L"C:\\Auftrag\\TestKeys.ini",
                      "[TEST]\nANZAHL=3\nKEY0=25\nTIME0=100\nKEY1=16\nKEY2=70000\n");
    const auto app = module(L"app");
    open([&] {
        setAllKeys();
        // KEY0=25 is no key and sends nothing, KEY1=16 is RECALL and sends 1016, and KEY2=70000
        // falls back to key 0 and sends 1000. The overflow is logged by MainForm_FaceOpen, so the
        // list is read on opening and not when a key is pressed.
        wait(35'500);
        EXPECT_EQ(calls(), (Lines{L"app.1016", L"app.1000"}));
    });
    EXPECT_THAT(errorLines(), ElementsAre(errorLine(2, 2, L".MainForm_FaceOpen() Overflow")));
}

}  // namespace
}  // namespace quavface
