/*
 * Opens the two panel faces, BTV40Face and MTXFace, through run() and checks how they place, lay
 * out, cover, store and close their window. Ini files, masks and the desktop scale are set up
 * before run(), as the face meets them while it opens; the body given to run() then drives the
 * window through nativeWindow() or the face itself. Results are read from control bounds, painted
 * texts, the ini file and the log. BothPanels repeats a test for both styles and picks the
 * differing figures with mtx(), while PanelLayout crosses the styles with contents of
 * quav_face.ini. Bounds are in twips and window sizes in pixels, at 15 twips a pixel unless a test
 * sets another scale.
 */
#include <cfloat>

#include "core/support/ini_access.h"
#include "core/window/window_size.h"
#include "tests/faces/panel_test.h"

namespace quavface {

// The empty prefix leaves out an instantiation name, and the lambda gives the style as the suffix,
// so a failure reads MTX or BTV40 instead of 0 or 1. GoogleTest needs these suffixes to be unique
// and free of punctuation.
INSTANTIATE_TEST_SUITE_P(, BothPanels, testing::Values(kBTV40, kMTX),
                         [](const auto& style) { return style.param == kMTX ? "MTX" : "BTV40"; });

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// Joins the two values as in "9600 x 7200", the form the tests compare with. Called before and
// after a wait, it shows whether a size was written in between.
std::wstring storedWidthAndHeight() {
    return join(FaceTools::IniGet(faceIniPath(), L"Size", L"Width", L"-", L"ini"), L" x ",
                FaceTools::IniGet(faceIniPath(), L"Size", L"Height", L"-", L"ini"));
}

// Goes by what is painted and not by the caption, since a key that the status row covers keeps its
// caption but is out of sight. Nothing painted gives an empty text, so front() is not reached on
// an empty list.
std::wstring textSeenAt(const forms::Control& control) {
    const auto texts = user::paintingOf(control).texts;
    return texts.empty() ? L"" : texts.front().text;
}

/// The text of quav_face.ini, and how many of its values are no size.
struct SizeFile {
    // Only the lines below [WindowSize]; the test puts the section header in front.
    const char* text;
    // Also the number of error lines expected, one for each refused value. A value that goes
    // unused does not count: with Width=-1, a Height of 0 is not refused.
    std::size_t refused;

    // GoogleTest finds this friend through the argument's type and prints the ini text in the
    // parameters of a failing test, instead of the bytes of the struct.
    friend void PrintTo(const SizeFile& file, std::ostream* out) { *out << '"' << file.text << '"'; }
};

/// A style, and its quav_face.ini.
class PanelLayout : public PanelTest, public testing::WithParamInterface<std::tuple<FaceStyle, SizeFile>> {
protected:
    // Holds only at 640 x 480 pixels with RECALL and ETC disabled, so the caller has to call
    // takeDesignSize() first. At another size the same controls have scaled figures.
    void expectDesignLayout(bool mtx) const {
        // With both keys disabled, DialogRow runs from 1700 for 6480 twips and ends at 8180, where
        // lblVersion begins. The two key bars share one place; which of them shows is a matter for
        // bar(). The figures chosen by mtx are written as doubles, because brace initialisation
        // does not accept a run-time int where a double is stored.
        const std::pair<const wchar_t*, forms::Rect> places[] = {
            {L"ProgressBar", {0, 6290, 1710, mtx ? 310. : 340.}},
            {L"DialogRow", {1700, 6290, 6480, 310}},
            {L"lblVersion", {8180, 6290, 1310, 310}},
            {L"fraHSKeys", {-50, 6600, 9700, 760}},
            {L"fraVSKeys", {-50, 6600, 9700, 760}},
            {L"KeyExit", {mtx ? 120. : 0., mtx ? 6060. : 6300., 555, 255}},
            {L"Sk0", {mtx ? 60. : 0., mtx ? 120. : 180., 1180, 480}},
            {L"Sk15", {mtx ? 8460. : 8400., mtx ? 120. : 180., 1180, 480}},
            {L"Sk16", {10, 6300, 310, 310}},
            {L"Sk18", {9190, 6300, 310, 310}}};
        for (const auto& [name, place] : places) {
            EXPECT_THAT(control(name).Bounds(), IsRect(place.left, place.top, place.width, place.height))
                << name;
        }
        // Frame 0 is the mask area below the first 50 twips. It ends at 50 + 6250 = 6300, level
        // with the status row, and is 100 twips narrower in BTV40Face.
        EXPECT_THAT(control(L"fraMaskWindow", 0).Bounds(), IsRect(0, 50, mtx ? 9600 : 9500, 6250));
        // The font is scaled together with the window, so a factor left over from the previous
        // size would show here although the bounds are right.
        EXPECT_EQ(softKey(KEY_V0).Font().Size, 8);
    }
};

TEST_P(PanelLayout, IsTheSameWhateverSizeTheWindowOpenedWithOrHadAtAnActivation) {
    const auto [style, size] = GetParam();
    putIni(L"quav_face.ini", std::string("[WindowSize]\r\n") + size.text);
    run(style, [&] {
        // The size in the ini counts only until the first activation. After it MTXFace stands at
        // 9600 x 7200 twips, which are 640 x 480 pixels, and BTV40Face at 15360 x 10020, which are
        // 1024 x 668.
        const auto placed = style == kMTX ? IsRect(0, 0, 9600, 7200) : IsRect(0, 1150, 15360, 10020);
        EXPECT_THAT(window().Bounds(), placed);
        EXPECT_EQ(bar(), "V");

        // Moves the window and the language away from what the opening set, so that the next
        // activation has something to undo. It has to bring back both the place and the language
        // GR.
        nativeWindow().resize(900, 700);
        face->SetActiveLanguage(L"UK");
        nativeWindow().activate(true);
        EXPECT_THAT(window().Bounds(), placed);
        EXPECT_EQ(face->ActiveLanguage(), L"GR");

        takeDesignSize();
        expectDesignLayout(style == kMTX);
        // Each() also holds for an empty list, so the count below is what notices a refused value
        // that was not logged.
        EXPECT_THAT(errorLines(), Each(EndsWith(L".MainForm_FaceOpen() Invalid property value")));
        EXPECT_EQ(errorLines().size(), size.refused);
    });
}

// A width that is no number reads as 0. Neither 0 nor -7 is a size, nor 7 twips, which round to no pixel.
// -1 is the whole screen, and leaves the other dimension unused.
INSTANTIATE_TEST_SUITE_P(
    , PanelLayout,
    testing::Combine(testing::Values(kBTV40, kMTX),
                     testing::Values(SizeFile{"", 0}, SizeFile{"Width=12000\r\nHeight=9000", 0},
                                     SizeFile{"Width=-1", 0}, SizeFile{"Width=wide\r\nHeight=-7", 2},
                                     SizeFile{"Width=15", 0}, SizeFile{"Height=7", 1},
                                     SizeFile{"Width=-1\r\nHeight=0", 0},
                                     SizeFile{"Width=7\r\nHeight=-1", 0})));

// Once run() calls the body, the activation has already placed the window, so the full-screen size
// can be seen only in the log. The factor is 1024 / 640 = 768 / 480 = 1.6, and the blank after it
// keeps a figure such as 1.65 from matching.
TEST_F(PanelTest, MinusOneOpensFullScreenUntilTheActivationPlacesTheWindow) {
    putIni(L"quav_face.ini", "[WindowSize]\r\nHeight=-1");
    // Has to come before run(), because the line is written while the window opens.
    SystemLog::AddModuleRange(52, 52);
    // The font factor of 1024 x 768 pixels.
    run(kMTX, [&] { EXPECT_THAT(logLines(), Contains(testing::HasSubstr(L"dblFaktor: 1.6 "))); });
}

TEST_P(BothPanels, TheStatusRowMakesRoomForRecallAndEtcAndNeverDrifts) {
    // The exit button only scales. In BTV40Face RECALL stands in front of it, and so stays in sight when
    // disabled; elsewhere the row covers a disabled RECALL or ETC.
    const forms::Rect exit = mtx() ? forms::Rect{120, 6060, 555, 255} : forms::Rect{0, 6300, 555, 255};
    run(GetParam(), [&] {
        setAllKeys();
        // Each figure is the width in twips that the key takes from the row, and 0 also stands for
        // disabled. From one pair to the next just one key changes, and the last pair equals the
        // first, so a remainder left by any change would show at the end.
        for (const auto& [recall, etc] : {std::pair{310, 310}, {310, 0}, {0, 0}, {0, 310}, {310, 310}}) {
            SCOPED_TRACE(testing::Message() << "RECALL " << recall << ", ETC " << etc);
            // The keys are switched at another size than the design, so the room made for them has
            // to be scaled as well. With RECALL enabled the row starts at (1700 + 310) * 1000 /
            // 640 = 3140.625 twips, and back at the design size at 2010.
            nativeWindow().resize(1000, 700);
            face->SetKeyEnabled(KEY_RECALL, recall > 0);
            face->SetKeyEnabled(KEY_ETC, etc > 0);
            const forms::Rect large = control(L"DialogRow").Bounds();
            EXPECT_NEAR(large.left, (1700 + recall) * 1000 / 640., 0.05);
            EXPECT_NEAR(control(L"KeyExit").Left(), exit.left * 1000 / 640., 0.05);

            takeDesignSize();
            EXPECT_THAT(control(L"ProgressBar").Bounds(), IsRect(recall, 6290, 1710, mtx() ? 310 : 340));
            // RECALL takes its room on the left of the row and ETC on the right. With both enabled
            // the row starts at 2010, is 5860 wide and ends at 7870, which is where the version
            // label, moved by 310, begins.
            EXPECT_THAT(control(L"DialogRow").Bounds(),
                        IsRect(1700 + recall, 6290, 6480 - recall - etc, 310));
            EXPECT_THAT(control(L"lblVersion").Bounds(), IsRect(8180 - etc, 6290, 1310, 310));
            EXPECT_EQ(textSeenAt(softKey(KEY_RECALL)) == L"^", recall > 0 || !mtx());
            EXPECT_EQ(textSeenAt(softKey(KEY_ETC)) == L">", etc > 0);
            EXPECT_THAT(control(L"KeyExit").Bounds(), IsRect(exit.left, exit.top, exit.width, exit.height));
            EXPECT_EQ(textSeenAt(control(L"KeyExit")), mtx() ? L"Exit" : L"^");
        }
    });
}

TEST_P(BothPanels, MasksFillTheAreaOrAreScaledAndCentredInIt) {
    offerMask(L"Mask", {320, 240});
    run(GetParam(), [&] {
        takeDesignSize();
        face->MaskAddOnTop(L"Mask", true);
        EXPECT_THAT(control(L"Mask1").Bounds(), IsRect(0, 0, mtx() ? 9600 : 9500, 6250));

        // The mask of 320 x 240 is half of 640 x 480 in both directions, so it takes half of the
        // area: 4800 or 4750 by 3125. Centred, its frame starts at a quarter of the area's width,
        // and at 50 + (6250 - 3125) / 2 = 1612.5 from the top.
        const double width = mtx() ? 4800 : 4750;
        face->MaskAddOnTop(L"Mask", false);
        EXPECT_THAT(control(L"Mask2").Bounds(), IsRect(0, 0, width, 3125));
        EXPECT_THAT(control(L"fraMaskWindow", 2).Bounds(), IsRect(width / 2, 1612.5, width, 3125));

        // Twice the pixels in both directions double the place and the size of the frame. The mask
        // is added after the resize, so the scale has to come from the current window and not from
        // the size it opened with.
        nativeWindow().resize(1280, 960);
        face->MaskAddOnTop(L"Mask", false);
        EXPECT_THAT(control(L"fraMaskWindow", 3).Bounds(), IsRect(width, 3225, 2 * width, 6250));

        // A mask that was not offered makes the call return false and log a line. Only the
        // beginning and the end of that line are checked.
        EXPECT_FALSE(face->MaskAddOnTop(L"No.Such", true));
        EXPECT_THAT(errorLines(),
                    Contains(testing::AllOf(StartsWith(errorLine(L"0006", L".MainForm_MaskAddOnTop() ")),
                                            testing::EndsWith(L" (429)"))));
    });
}

TEST_P(BothPanels, NothingComesInFrontOfTheTopMaskWhereItCoversTheKeysAndTheBars) {
    // Centred, it reaches over RECALL, ETC, the exit button and the bars.
    constexpr PixelSize kLarge{660, 640};
    offerMask(L"plain", kLarge);
    // Enables both keys from inside the mask's own init, while the push is still under way. The
    // capture is by reference, so the code works on the face of the run in progress, although it
    // is set up before the first run.
    offerMask(L"painting", kLarge)->onInit = [&] {
        for (const int index : {KEY_RECALL, KEY_ETC}) face->SetKeyEnabled(index, true);
    };
    // Pushes with false, as a mask that fills the area would stay inside it and not reach the keys
    // and the bars.
    const auto push = [&](const wchar_t* mask) { face->MaskAddOnTop(mask, false); };
    // Each paints RECALL and ETC, or shows a bar, after the push.
    const struct {
        const char* name;
        std::function<void()> make;
    } changes[] = {
        {"the mask's init", [&] { push(L"painting"); }},
        {"enabling them again",
         [&] {
             push(L"plain");
             // Goes through disabled first, so that enabling is a real change and the keys are
             // painted once more with the mask already on top.
             for (const bool enabled : {false, true}) {
                 for (const int index : {KEY_RECALL, KEY_ETC}) face->SetKeyEnabled(index, enabled);
             }
         }},
        {"switching the bars",
         [&] {
             push(L"plain");
             press(1);
             press(2);
             press(1);
             face->KeyText(KEY_V3, L"new");
         }},
        {"a resize", [&] { push(L"plain"), nativeWindow().resize(800, 600); }},
        {"an activation", [&] { push(L"plain"), nativeWindow().activate(true); }},
    };
    // A separate run for each change keeps the changes apart and makes the mask Mask1 in all of
    // them.
    for (const auto& change : changes) {
        run(GetParam(), [&] {
            setAllKeys();
            change.make();
            // The addresses are compared, so over each of these controls it must be the very
            // widget that lies over the mask, not one that merely looks the same.
            const auto* mask = &user::widgetOver(control(L"Mask1"));
            for (const auto* name : {L"Sk16", L"Sk18", L"KeyExit", L"fraHSKeys", L"fraVSKeys"}) {
                EXPECT_EQ(&user::widgetOver(control(name)), mask) << change.name << ", " << name;
            }
        });
    }
}

TEST_P(BothPanels, OnlyTheTopMaskTakesInputAndItsNameIsFreeAgainOnceItIsGone) {
    offerMask(L"Mask");
    run(GetParam(), [&] {
        // Gives one sign per mask from the bottom up, so "--+" means three masks of which only the
        // top one is enabled. Frame 0 is left out, since masks count from 1.
        const auto enabledFrames = [&] {
            std::string seen;
            for (int n = 1; n <= face->MaskCount(); ++n) {
                seen += control(L"fraMaskWindow", n).Enabled() ? '+' : '-';
            }
            return seen;
        };
        // Alternates between filling and centred masks, so the rule is tried with both kinds in
        // one stack. The same mask name is used three times and gives the controls Mask1 to Mask3.
        for (int n = 0; n < 3; ++n) face->MaskAddOnTop(L"Mask", n % 2 == 0);
        EXPECT_EQ(enabledFrames(), "--+");
        EXPECT_TRUE(control(L"Mask3").HasFocus());

        face->MaskRemoveFromTop();
        EXPECT_EQ(enabledFrames(), "-+");
        // Frame and mask must be gone, not just hidden, for looking them up to throw. If one of
        // them stayed behind, the next push could not use number 3 again.
        EXPECT_THROW(control(L"fraMaskWindow", 3), std::out_of_range);
        EXPECT_THROW(control(L"Mask3"), std::out_of_range);

        face->MaskAddOnTop(L"Mask", true);
        EXPECT_EQ(enabledFrames(), "--+");
        EXPECT_TRUE(control(L"Mask3").Visible());
        EXPECT_FALSE(control(L"fraMaskWindow", 0).Visible());
        EXPECT_THAT(errorLines(), IsEmpty());
    });
}

TEST_P(BothPanels, OpeningAndClosingAreTracedStepByStep) {
    SystemLog::AddModuleRange(53, 54);
    const std::wstring name = mtx() ? L"M:0054        MTXFace" : L"M:0053        BTV40Face";
    // Keeps the steps of this window alone. The prefix has blanks where an error line has its E:
    // code, so error lines drop out as well. Key updates and resizes are removed because the
    // expected list does not cover them.
    const auto windowLines = [&] {
        auto lines = logLines();
        std::erase_if(lines, [&](const std::wstring& line) {
            return !line.starts_with(name) || contains(line, L".KeyUpdate(") ||
                   contains(line, L".Form_Resize()");
        });
        return lines;
    };
    const std::wstring closeLine = name + L".MainForm_FaceClose() ";
    // The time of 0 presumes that the test's clock stands still while the window closes.
    const std::wstring timeLine = name + L".MainForm_FaceClose():  Benötigte Zeit-> 0 mSek.";

    run(GetParam(), [&] { nativeWindow().requestClose(); });
    EXPECT_THAT(logLines(), Contains(testing::EndsWith(mtx() ? L"]  Style=MTX" : L"]  Style=BTV40Face")));
    Lines opened{name + L".MainForm_FaceOpen() ", name + L".Form_Load() ", name + L".MakeNewSoftkeys() ",
                 name + L".Form_Activate() "};
    // Only MTXFace traces Form_Initialize, and it comes before the opening itself.
    if (mtx()) opened.insert(opened.begin(), name + L".Form_Initialize() ");
    Lines expected = opened;
    // MTXFace traces the two arguments of the close request, BTV40Face does not. The second one is
    // 0 when the window is asked to close and 1 when the face closes itself, as in the run below.
    expected.insert(expected.end(), {name + (mtx() ? L".Form_QueryUnload(0, 0) " : L".Form_QueryUnload() "),
                                     closeLine, timeLine});
    EXPECT_EQ(windowLines(), expected);

    // From code, the unload raises the close request, and the close runs once more inside the first.
    run(GetParam(), [&] {
        clearLog();
        face->FaceClose();
    });
    // The second close line belongs to the inner close. The inner one ends first, so both time
    // lines follow at the end, one for each level.
    EXPECT_EQ(windowLines(),
              (Lines{closeLine, name + (mtx() ? L".Form_QueryUnload(0, 1) " : L".Form_QueryUnload() "),
                     closeLine, timeLine, timeLine}));
}

TEST_P(BothPanels, TheLastSizeBeforeMinimisingIsStoredASecondLater) {
    run(GetParam(), [&] {
        wait(1100);
        const auto opened = storedWidthAndHeight();
        EXPECT_EQ(opened, mtx() ? L"9600 x 7200" : L"15360 x 10020");
        // Neither the first of two sizes nor the minimised state may reach the file. 900 ms after
        // the second resize, 1800 ms after the first, the old size still stands, so the second
        // resize has started the wait anew. At 1100 ms the file holds 800 * 15 = 12000 and 600 *
        // 15 = 9000.
        nativeWindow().resize(700, 500);
        wait(900);
        nativeWindow().resize(800, 600);
        nativeWindow().setState(WindowState::Minimized);
        wait(900);
        EXPECT_EQ(storedWidthAndHeight(), opened);
        wait(200);
        EXPECT_EQ(storedWidthAndHeight(), L"12000 x 9000");
    });
}

TEST_P(BothPanels, AnActivationLeavesTheWindowStateAsItIs) {
    putIni(L"Face.ini", "[Size]\r\nWidth=12000\r\nHeight=9000");
    run(GetParam(), [&] {
        const auto refused = StartsWith(errorLine(L"0001", L".Form_Activate() "));
        takeDesignSize();
        window().SetWindowState(WindowState::Minimized);
        nativeWindow().activate(true);
        EXPECT_EQ(window().WindowState(), WindowState::Minimized);
        // On a minimised window BTV40Face tries to place itself and logs the refusal, while
        // MTXFace stays silent.
        EXPECT_THAT(errorLines(), Contains(refused).Times(mtx() ? 0 : 1));
        window().SetWindowState(WindowState::Normal);
        // MTXFace has taken the width of Face.ini during the activation, although it was
        // minimised, and shows it once restored. BTV40Face keeps the 640 pixels it had before,
        // which are 9600 twips.
        EXPECT_EQ(window().Width(), mtx() ? 12000 : 9600);

        // Drops the line that BTV40Face logged above, so that one refusal is expected in both
        // styles.
        clearLog();
        window().SetWindowState(WindowState::Maximized);
        nativeWindow().activate(true);
        EXPECT_EQ(window().WindowState(), WindowState::Maximized);
        EXPECT_THAT(errorLines(), ElementsAre(refused));
    });
}

TEST_F(PanelTest, MtxReadsFaceIniBeforeTheLayoutPassOfAnActivation) {
    run(kMTX, [&] {
        // Switched on only now and followed by clearLog(), so that the reads made while opening do
        // not count.
        SystemLog::AddModuleRange(17, 17);
        clearLog();
        nativeWindow().activate(true);
        auto lines = logLines();
        std::erase_if(
            lines, [](const std::wstring& line) { return !line.starts_with(L"M:0017        FaceTools."); });
        // The match is exact: two reads, Height being the second, and then the layout pass. A
        // further read, or a layout pass before them, fails the test.
        EXPECT_THAT(
            lines, ElementsAre(StartsWith(L"M:0017        FaceTools.IniGet( Datei:"),
                               testing::HasSubstr(L"Key:Height,"), L"M:0017        FaceTools.FormResize() "));
    });
}

TEST_F(PanelTest, MtxTakesAStoredSizeThatIsNoNumberOrUnderAPixelForMissingAndLogsIt) {
    const auto refused = [](const wchar_t* description) {
        return join(L"M:0054 E:0001 MTXFace.Form_Activate() ", description);
    };
    // A refused dimension falls back to 9600 or 7200 while the other is still taken. 7 twips are
    // 0.47 pixels at 15 twips a pixel and round to none, but 0.58 at 12 and round to one; 5 twips
    // at 12 are 0.42 and are refused. 1e-40 is a number that rounds to no pixel, hence the other
    // message. 3.4028235e38 still rounds to FLT_MAX, and 3.4028236e38 lies too far above it.
    const struct {
        double twipsPerPixel;
        const char* size;
        forms::Rect placed;
        // An empty text means that no error line at all is expected.
        std::wstring error;
        /// As the size is written back, when that is not as `placed` reads.
        const wchar_t* stored = nullptr;
    } cases[] = {
        {15, "Width=wide\r\nHeight=9000", {0, 0, 9600, 9000}, refused(L"Type mismatch")},
        // Read in single precision: beyond its range there is no number, and within it the value is rounded.
        {15, "Width=12000\r\nHeight=1e39", {0, 0, 12000, 7200}, refused(L"Type mismatch")},
        {15, "Width=-1e39 \r\nHeight= 9000", {0, 0, 9600, 9000}, refused(L"Type mismatch")},
        {15, "Width=12000\r\nHeight=3.4028236e38", {0, 0, 12000, 7200}, refused(L"Type mismatch")},
        {15, "Width=12000\r\nHeight=3.4028235e38", {0, 0, 12000, FLT_MAX}, L"", L"12000 x 3.402823E+38"},
        {15, "Width=12000\r\nHeight=3.4e38", {0, 0, 12000, 3.4e38F}, L"", L"12000 x 3.4E+38"},
        {15, "Width=1e-40\r\nHeight=9000", {0, 0, 9600, 9000}, refused(L"Invalid property value")},
        {15, "Width=0\r\nHeight=9000", {0, 0, 9600, 9000}, refused(L"Invalid property value")},
        {15, "Width=12000\r\nHeight=-5", {0, 0, 12000, 7200}, refused(L"Invalid property value")},
        {15, "Width=7\r\nHeight=9000", {0, 0, 9600, 9000}, refused(L"Invalid property value")},
        // At 12 twips a pixel, 7 twips still round to one.
        {12, "Width=7\r\nHeight=9000", {0, 0, 7, 9000}, L""},
        {12, "Width=12000\r\nHeight=5", {0, 0, 12000, 7200}, refused(L"Invalid property value")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.twipsPerPixel << " twips a pixel, " << c.size);
        // Set before run(), because the window is placed while it opens. The machine outlives the
        // run, so each case states its own scale.
        machine.desktop.scale = {c.twipsPerPixel, c.twipsPerPixel};
        // Replaces the whole file, which by now holds the size that the previous case wrote back.
        putIni(L"Face.ini", std::string("[Size]\r\n") + c.size);
        clearLog();
        run(kMTX, [&] {
            EXPECT_THAT(errorLines(), c.error.empty() ? Lines{} : Lines{c.error});
            EXPECT_THAT(window().Bounds(),
                        IsRect(c.placed.left, c.placed.top, c.placed.width, c.placed.height));
            // Passes the second after which a size is stored.
            wait(1100);
            EXPECT_EQ(storedWidthAndHeight(),
                      c.stored ? std::wstring(c.stored) : join(c.placed.width, L" x ", c.placed.height));
            // Nor does the layout suffer from the size it had. 640 x 480 pixels are the design only at 15.
            if (c.twipsPerPixel != 15) return;
            takeDesignSize();
            EXPECT_THAT(control(L"DialogRow").Bounds(), IsRect(1700, 6290, 6480, 310));
            EXPECT_THAT(softKey(KEY_V7).Bounds(), IsRect(8460, 120, 1180, 480));
        });
    }
}

TEST_P(BothPanels, OnlyMtxMinimisesOnARightClickOnTheVersionWithAllModifiers) {
    run(GetParam(), [&] {
        SystemLog::AddModuleRange(53, 54);
        // The shift value is a set of bits: 7 has all three modifiers, 3 lacks one. The first
        // click has the modifiers but the other button, the second the button but not all
        // modifiers, so neither may minimise.
        user::click(control(L"lblVersion"), {.button = MouseButton::Left, .shift = 7});
        user::click(control(L"lblVersion"), {.button = MouseButton::Right, .shift = 3});
        EXPECT_EQ(window().WindowState(), WindowState::Normal);
        user::click(control(L"lblVersion"), {.button = MouseButton::Right, .shift = 7});
        EXPECT_EQ(window().WindowState(), mtx() ? WindowState::Minimized : WindowState::Normal);
        // State 1 is the minimised one. The line shows that MTXFace gets its resize event for this
        // change too.
        EXPECT_THAT(logLines(), Contains(StartsWith(L"M:0054        MTXFace.Form_Resize() WindowState=1 ("))
                                    .Times(mtx() ? 1 : 0));
    });
}

TEST_P(BothPanels, TheVersionLabelShowsTheBuildAndClosesOnlyForServiceStaff) {
    run(GetParam(), [&] {
        face->WriteVersion(L"V1.2");
        EXPECT_THAT(control(L"lblVersion").ToolTipText(), StartsWith(L" ZUL "));
        // Does nothing here but log the line with code 0014 that is expected below.
        face->WritePicNrHMI(3);
        user::doubleClick(control(L"lblVersion"));
        EXPECT_TRUE(window().IsLoaded());

        // Enabling this module range in the log is what lets the double click close the window.
        // The same click before it leaves the window loaded.
        SystemLog::AddModuleRange(9339, 9339);
        user::doubleClick(control(L"lblVersion"));
        EXPECT_FALSE(window().IsLoaded());
        // Clearing the keys after the window has been unloaded must add no error, and the exact
        // list below would show one.
        face->KeyClearAll();
        EXPECT_THAT(
            errorLines(),
            ElementsAre(
                errorLine(
                    L"0014",
                    L".MainForm_WritePicNrHMI() Bildnummer kann in PC-Version nicht geschrieben werden!"),
                errorLine(L"9990", L".lblVersion_DblClick() Anwendung wird händisch beendet.")));
    });
}

}  // namespace
}  // namespace quavface
