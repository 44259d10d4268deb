/*
 * Measures where the window, its keys, rows and frames end up for various styles, screens and
 * window sizes. The keys have two arrangements, the standard panel and the RevuReze one, and the
 * choice depends on the panel file, the upper-screen setting, the screen height, the window width
 * and the key style. Tests put these in place before the run, and some then change the screen, the
 * file or the window while it is open to see the layout follow. Bounds are in twips, and tests
 * that think in pixels multiply by 15.
 */
#include "core/support/system_log.h"
#include "core/support/window_hook.h"
#include "core/window/window_size.h"
#include "tests/faces/hmi_test.h"

namespace quavface {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

auto IsPixels(double left, double top, double width, double height) {
    return IsRect(left * 15, top * 15, width * 15, height * 15);
}

class HmiDisplayTest : public HmiTest {
protected:
    /// A host on the upper part of a screen of 1280 x 1024, and a window of that many pixels.
    void useRevuRezePanel(int width, int height) {
        machine.desktop.setScreen(1280, 1024);
        setUpperScreen("true");
        setSize(width * 15, height * 15);
    }
    // The top of the H row tells the arrangements apart. RevuReze puts it at 713 pixels, whereas
    // the standard panel has it at 560 in a window of 800 x 600.
    bool keysStandForRevuReze() const { return key(KEY_H0).Top() == 713 * 15; }
    std::vector<forms::Rect> allBounds() const {
        std::vector<forms::Rect> all;
        for (const auto& control : window().Controls().snapshot()) all.push_back(control->Bounds());
        return all;
    }
};

TEST_F(HmiDisplayTest, OnlyHMIFaceKeepsWithinTheScreen) {
    SystemLog::LogInfoSetModuleId(L"50");
    // 21000 twips are 1400 pixels, wider than the screen's 1024, while the height fits. Only the
    // width is cut, to 15360, and the frame takes 7/8 of that, 13440.
    setSize(21000, 9000);
    run(kOemFrame, [&] {
        EXPECT_THAT(window().Bounds(), IsRect(0, 0, 15360, 9000));
        EXPECT_THAT(frame(0), IsRect(0, 1875, 13440, 6125));
    });
    EXPECT_THAT(logLines(),
                Contains(L"M:0050        Fenstergröße auf Bildschirmgröße <15360 x 9000> geändert!"));
    run(kTransponder, [&] { EXPECT_THAT(window().Bounds(), IsRect(0, 0, 21000, 9000)); });

    setSize(21000, 16000);
    run(kOemFrame, [&] { EXPECT_THAT(window().Bounds(), IsRect(0, 0, 15360, 11520)); });
}

TEST_F(HmiDisplayTest, AWindowAsLargeAsTheScreenIsNotClampedWherePixelsAreNoWholeTwips) {
    SystemLog::LogInfoSetModuleId(L"50");
    // At 168 pixels to the inch a pixel is about 8.571 twips, so 1024 pixels make 8777.143. If
    // either side of the comparison were rounded, a window of exactly the screen's size could seem
    // too large and be clamped.
    machine.desktop.scale = {1440.0 / 168, 1440.0 / 168};
    setSize(-1, -1);
    run(kOemFrame, [&] { EXPECT_EQ(window().Bounds(), screenBounds()); });
    EXPECT_THAT(logLines(), Not(Contains(testing::HasSubstr(L"Fenstergröße"))));
    // In single precision.
    EXPECT_THAT(logLines(), Contains(L"M:0050        HMIFace.Form_Resize() Width=8777.143 Height=6582.857"));
}

TEST_F(HmiDisplayTest, ADisplayChangeFitsTheWindowToTheWorkArea) {
    constexpr int kWorkHeight = 600 - headless::VirtualDesktop::kTaskbarHeight;
    const struct {
        FaceStyle style;
        const char* upperScreen;
        // An upper screen gives the first style the full 600 pixels instead of the work area, but
        // makes no difference to the transponder. The pure window keeps its own size throughout.
        PixelSize expected;
    } cases[] = {{kOemFrame, "false", {800, kWorkHeight}},
                 {kOemFrame, "TRUE", {800, 600}},
                 {kTransponder, "TRUE", {800, kWorkHeight}},
                 {kPure, "FALSE", {640, 480}}};
    setSize(-1, -1);
    for (const auto& c : cases) {
        // Set back for every case, since the case before left the screen at 800 x 600 and the
        // later switch would then change nothing.
        machine.desktop.setScreen(1024, 768);
        setUpperScreen(c.upperScreen);
        run(c.style, [&] {
            machine.desktop.setScreen(800, 600);
            // Lets the loop deliver the display change before the window is measured.
            wait();
            EXPECT_THAT(window().Bounds(), IsPixels(0, 0, c.expected.width, c.expected.height));
            EXPECT_NEAR(frame(0).width, window().Width() * 7 / 8, 0.05);
        });
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiDisplayTest, AMinimisedWindowIsLeftAlone) {
    for (const auto style : {kOemFrame, kTransponder}) {
        run(style, [&] {
            const auto before = allBounds();
            nativeWindow().setState(WindowState::Minimized);
            // Changed while the window is minimised, and not made up for on return: window and
            // controls must have the bounds they had before.
            machine.desktop.setScreen(800, 600);
            wait();
            nativeWindow().setState(WindowState::Normal);
            EXPECT_THAT(window().Bounds(), IsPixels(0, 0, 640, 480));
            EXPECT_EQ(allBounds(), before);
        });
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiDisplayTest, TheWideRevuRezeWindowHasRecallAndEtcInTheHRow) {
    useRevuRezePanel(1280, 768);
    runWithKeys(kOemFrame, kNewStyle, [&] {
        for (int k = 0; k < kKeysPerBar; ++k) {
            // The row has ten places 128 pixels apart. Recall takes the first at 0, the H keys run
            // from 128 to 1024, and Etc takes the last at 1152.
            EXPECT_THAT(key(KEY_H0 + k).Bounds(), IsPixels(128 + 128 * k, 713, 124, 56));
            EXPECT_THAT(key(KEY_V0 + k).Bounds(), IsPixels(1124, 52 + 82 * k, 151, 56));
        }
        EXPECT_THAT(key(KEY_RECALL).Bounds(), IsPixels(0, 713, 124, 56));
        EXPECT_THAT(key(KEY_ETC).Bounds(), IsPixels(1152, 713, 124, 56));
        EXPECT_TRUE(key(KEY_RECALL).Visible());
        EXPECT_EQ(softKey(KEY_RECALL).Caption(), L"");
        // The row sits 60 twips above its standard top of 10272, and the frame checked below gives
        // up the same 60 in height.
        EXPECT_THAT(bounds(L"DialogRow"), IsRect(2800, 10272 - 60, 14000 + 580 - 90, 464));
        EXPECT_EQ(bounds(L"lblInfo").top, bounds(L"DialogRow").top);
        EXPECT_THAT(frame(0), IsRect(0, 2400, 16800, 7840 - 60));
        EXPECT_EQ(softKey(KEY_INFO).BorderWidth(), 6);
        EXPECT_TRUE(key(KEY_ETC).Font().Bold);
    });
}

TEST_F(HmiDisplayTest, TheNarrowRevuRezeWindowShiftsTheBarsAndLiftsRecallAndEtc) {
    useRevuRezePanel(1024, 768);
    runWithKeys(kOemFrame, kNewStyle, [&] {
        // Here the H bar starts one place further left than in the wide window, so H1 stands where
        // H0 did. The V bar moves left by 256 pixels, the difference between 1280 and 1024.
        EXPECT_THAT(key(KEY_H1).Bounds(), IsPixels(128, 713, 124, 56));
        EXPECT_THAT(key(KEY_V1).Bounds(), IsPixels(1124 - 256, 134, 151, 56));
        EXPECT_THAT(key(KEY_RECALL).Bounds(), IsRect(0, 10272 - 60, 464, 464));
        // Etc ends flush with the dialog row: 12976 + 464 and 2240 + 11200 both make 13440.
        EXPECT_THAT(key(KEY_ETC).Bounds(), IsRect(12976, 10272 - 60, 464, 464));
        EXPECT_THAT(bounds(L"DialogRow"), IsRect(2240, 10272 - 60, 11200, 464));
    });
}

TEST_F(HmiDisplayTest, EachRevuRezeDecisionOnTheWindowSizeIsTraced) {
    SystemLog::LogInfoSetModuleId(L"9550");
    useRevuRezePanel(1280, 768);
    runWithKeys(kOemFrame, kNewStyle, [] {});
    const auto lines = logLines();
    const auto first = std::ranges::find(lines, L"M:9550        HMIFace.positionRevuReze()");
    // If the line is not found, first equals end and the difference is 0. Stopping here keeps the
    // copy below from reading past the end.
    ASSERT_GE(lines.end() - first, 5);
    EXPECT_THAT(std::vector(first, first + 5),
                ElementsAre(L"M:9550        HMIFace.positionRevuReze()",
                            L"M:9550        HMIFace.ZULSize() = 1280x768",
                            L"M:9550        HMIFace.moveSKs() Bewege neue SKs.",
                            L"M:9550        HMIFace.ZULSize() = 1280x768",
                            L"M:9550        HMIFace.ZULSize() = 1280x768"));
}

TEST_F(HmiDisplayTest, AnotherWindowSizeOnTheRevuRezeScreenIsTheStandardPanel) {
    SystemLog::LogInfoSetModuleId(L"9550");
    // The screen and the upper-screen setting would suit RevuReze, so the window's size alone
    // decides for the standard panel.
    useRevuRezePanel(800, 600);
    runWithKeys(kOemFrame, kNewStyle, [&] { EXPECT_FALSE(keysStandForRevuReze()); });
    EXPECT_THAT(logLines(), Contains(L"M:9550        HMIFace.selectPanelType() ZULSize=800x600 => DREVANT"));
}

TEST_F(HmiDisplayTest, TheStandardPlacesAreKeptInWholeTwips) {
    // The file prescribes RevuReze even for a window of 800 x 600, which would not be detected as
    // such.
    put(L"REVUReze_POS.ini", "[PanelType]\nPanelType=ZIV");
    setSize(800 * 15, 600 * 15);
    runWithKeys(kOemFrame, kNewStyle, [&] {
        EXPECT_TRUE(keysStandForRevuReze());
        put(L"REVUReze_POS.ini", "[PanelType]\nPanelType=DREVANT");
        // The changed file takes effect only when the window is laid out again, so the resize is
        // raised by hand.
        invokeResize(window());
        EXPECT_FALSE(keysStandForRevuReze());
        EXPECT_THAT(key(KEY_H1).Bounds(), IsRect(12 + 1500, 8400, 1475, 600));
    });
}

TEST_F(HmiDisplayTest, ThePanelIsPrescribedByItsFileOrElseDetected) {
    const struct {
        const char* panelType;
        const char* upperScreen;
        int screenHeight, windowWidth, mode;
        bool revuReze;
    } cases[] = {
        {"NO", "TRUE", 1024, 1280, kNewStyle, true},   {"NO", "TRUE", 1024, 1200, kNewStyle, false},
        {"NO", "TRUE", 960, 1280, kNewStyle, false},   {"NO", "FALSE", 1024, 1280, kNewStyle, false},
        {"ziv", "FALSE", 960, 1200, kNewStyle, true},  {"Drevant", "TRUE", 1024, 1280, kNewStyle, false},
        {"ZIV", "TRUE", 1024, 1280, kOldStyle, false},
    };
    for (const auto& c : cases) {
        put(L"REVUReze_POS.ini", std::string("[Vertikal]\nOffset=70\n[PanelType]\nPanelType=") + c.panelType);
        useRevuRezePanel(c.windowWidth, 768);
        // Must follow useRevuRezePanel, which sets a height of 1024 and the upper screen itself
        // and would overwrite the values of this case.
        machine.desktop.setScreen(1280, c.screenHeight);
        setUpperScreen(c.upperScreen);
        runWithKeys(kOemFrame, c.mode, [&] {
            EXPECT_EQ(keysStandForRevuReze(), c.revuReze) << &c - cases;
            // The offset from the file takes the place of the usual 82 pixels between V keys, so
            // V1 stands at 52 + 70 = 122 instead of 134.
            EXPECT_EQ(key(KEY_V1).Top() == (52 + 70) * 15, c.revuReze);
            EXPECT_EQ(bounds(L"DialogRow").top, c.revuReze ? 10212 : 10272);
        });
    }
}

TEST_F(HmiDisplayTest, LeavingTheRevuRezeLayoutUndoesEveryShift) {
    useRevuRezePanel(800, 600);
    offerMask(L"mask");
    runWithKeys(kOemFrame, kNewStyle, [&] {
        // The mask, the Etc key and the info box are shown first, so that the comparison also
        // covers controls that depend on them.
        face->MaskAddOnTop(L"mask", true);
        enable(KEY_ETC);
        face->WriteInfoBox(L"!");
        const auto before = allBounds();
        // Changing back and forth several times would add up any shift that is applied to the
        // current bounds instead of the standard ones.
        for (const int width : {1280, 1024, 1280, 1024, 1280}) {
            nativeWindow().resize(width, 768);
            // A second resize at the same size must not shift anything again.
            invokeResize(window());
            EXPECT_TRUE(keysStandForRevuReze());
        }
        nativeWindow().resize(800, 600);
        const auto after = allBounds();
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_THAT(after[i], IsRect(before[i].left, before[i].top, before[i].width, before[i].height))
                << i;
        }

        EXPECT_FALSE(key(KEY_RECALL).Visible());
        // Recall is hidden after the return, but enabling it must bring back its sign over the
        // key, as the standard panel shows it.
        enable(KEY_RECALL);
        EXPECT_EQ(textOver(key(KEY_RECALL)), L"^");
    });
}

}  // namespace
}  // namespace quavface
