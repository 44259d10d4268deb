/*
 * Checks the windows themselves: their layout, size, title, closing, and the masks put on top of
 * them. The same steps run for several face styles, since the windows differ in what they allow
 * and in what they log. Most tests open a window with run, act through the face or through
 * simulated user input and compare rectangles in twips and whole log lines. The simulated clock
 * and event loop move only when a test lets them, which makes the timing tests exact.
 */
#include "core/support/system_log.h"
#include "tests/faces/hmi_test.h"

namespace quavface {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

using HmiWindowTest = HmiTest;

TEST_F(HmiWindowTest, EachWindowHasItsOwnRowAndMaskArea) {
    run(kOemFrame, [&] {
        EXPECT_FALSE(nativeWindow().options.framed);
        EXPECT_EQ(nativeWindow().backColor, 0x404040U);
        EXPECT_THAT(bounds(L"DialogRow"), IsRect(1400, 6420, 7000, 290));
        EXPECT_THAT(frame(0), IsRect(0, 1500, 8400, 4900));
        EXPECT_EQ(control(L"DialogRow").Font(), (Font{L"Arial Unicode MS", 6.75, true}));
        EXPECT_TRUE(control(L"KeyExit").Visible());
    });
    run(kOffline, [&] { EXPECT_FALSE(control(L"KeyExit").Visible()); });
    run(kTransponder, [&] {
        // The row is shorter than in HMIFace because the version label follows it: 1400 + 5500 =
        // 6900, and the label ends at 8400, where the row of HMIFace ends.
        EXPECT_THAT(bounds(L"DialogRow"), IsRect(1400, 6420, 5500, 290));
        EXPECT_THAT(bounds(L"lblVersion"), IsRect(6900, 6420, 1500, 290));
    });
    run(kPure, [&] {
        EXPECT_THAT(bounds(L"ProgressBar"), IsRect(0, 6820, 1400, 290));
        EXPECT_THAT(bounds(L"lblVersion"), IsRect(6900, 6820, 1500, 290));
        EXPECT_THAT(frame(0), IsRect(0, 0, 8400, 6800));
        EXPECT_FALSE(control(L"KeyExit").Visible());
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiWindowTest, ThePureFaceReturnsFromOpeningAtOnceAndStartsUpInTheApplicationsLoop) {
    const auto m = module(L"m");
    const auto start = machine.clock.elapsed();
    // Opened directly and not through run, because the test needs the time between the opening and
    // the startup event.
    EXPECT_EQ(face->FaceOpen(kPure, L"Test"), 0);
    EXPECT_EQ(machine.clock.elapsed(), start);
    EXPECT_TRUE(window().Visible());
    // The two waits enclose the moment of the startup: after 1990 ms there must be no event yet,
    // after 2010 ms exactly one.
    machine.loop.runFor(1990);
    EXPECT_THAT(m->events, IsEmpty());
    machine.loop.runFor(20);
    ASSERT_EQ(m->events.size(), 1U);
    EXPECT_EQ(m->events[0]->Id(), eFaceStartup);
    face->FaceClose();
    EXPECT_FALSE(window().IsLoaded());
}

TEST_F(HmiWindowTest, TakesItsSizeFromTheHostOrElseFromItsFile) {
    // A -1 in either dimension gives the whole screen, 1024 x 768 pixels or 15360 x 11520 twips,
    // and so does RESOLUTION=1 whatever the file says. The values "full" and 40000 act like 0 and
    // leave the size to the file. The pure face keeps 9600 x 7200 in all cases.
    const struct {
        const char* resolution;
        int width, height;
        forms::Rect expected;
    } cases[] = {
        {"0", 12000, 9000, {0, 0, 12000, 9000}},    {"0", -1, 9000, {0, 0, 15360, 11520}},
        {"0", 12000, -1, {0, 0, 15360, 11520}},     {"1", 12000, 9000, {0, 0, 15360, 11520}},
        {"full", 12000, 9000, {0, 0, 12000, 9000}}, {"40000", 12000, 9000, {0, 0, 12000, 9000}},
    };
    for (const auto& c : cases) {
        put(L"user\\VRM.ini", std::string("[Control]\nRESOLUTION=") + c.resolution);
        setSize(c.width, c.height);
        for (const auto style : {kOemFrame, kTransponder}) {
            run(style, [&] { EXPECT_EQ(window().Bounds(), c.expected) << c.resolution; });
        }
        run(kPure, [&] { EXPECT_THAT(window().Bounds(), IsRect(0, 0, 9600, 7200)); });
    }
}

TEST_F(HmiWindowTest, ASizeOfNothingInItsFileIsLoggedAndCountsAsMissing) {
    const struct {
        int width, height;
        forms::Rect expected;
        // The number of error lines expected: one for each refused dimension, so two when both are
        // unusable.
        std::size_t refused;
        // Rows that leave this out use 15. At 15 twips per pixel, 7 twips are 0.47 of a pixel and
        // refused, while 8 are 0.53 and accepted. At 12 the limit lies lower: 5 twips are refused
        // and 7 accepted.
        double twipsPerPixel = 15;
    } cases[] = {
        {0, 9000, {0, 0, 9600, 9000}, 1},
        {12000, -7, {0, 0, 12000, 7200}, 1},
        {-2, 0, {0, 0, 9600, 7200}, 2},
        // Under half a pixel the native window has nothing left.
        {7, 9000, {0, 0, 9600, 9000}, 1},
        {12000, 1, {0, 0, 12000, 7200}, 1},
        {8, 9000, {0, 0, 8, 9000}, 0},
        {12000, 5, {0, 0, 12000, 7200}, 1, 12},
        {12000, 7, {0, 0, 12000, 7}, 0, 12},
        // The whole screen in one dimension leaves the other unused.
        {-1, 0, {0, 0, 15360, 11520}, 0},
        {-5, -1, {0, 0, 15360, 11520}, 0},
    };
    for (const auto& c : cases) {
        machine.desktop.scale = {c.twipsPerPixel, c.twipsPerPixel};
        setSize(c.width, c.height);
        for (const auto style : {kOemFrame, kTransponder}) {
            clearLog();
            run(style, [&] { EXPECT_EQ(window().Bounds(), c.expected) << c.width << " x " << c.height; });
            const std::wstring line =
                join(L"M:0050 E:0002 ", style == kOemFrame ? L"HMIFace" : L"HMITransponder",
                     L".MainForm_FaceOpen() Invalid property value");
            // The parentheses matter: this builds a list with the same line repeated as often as
            // stated, which is an empty list for 0. Braces would not mean a count.
            EXPECT_EQ(errorLines(), Lines(c.refused, line));
        }
    }
}

TEST_F(HmiWindowTest, TheDorvaneLayoutMarksRecallOrMovesTheContentDown) {
    for (const auto style : {kOemFrame, kTransponder}) {
        const auto* rightEnd = style == kOemFrame ? L"lblInfo" : L"lblVersion";
        put(L"Face.ini", "[Dorvane]\nDN=1");
        run(style, [&] {
            // The mark takes its room from the left of the bar, whose right end stays at 250 +
            // 1150 = 1400.
            EXPECT_THAT(bounds(L"ProgressBar"), IsRect(250, 6420, 1150, 290));
            EXPECT_THAT(bounds(L"Recall_DN"), IsRect(0, 6420, 255, 290));
            EXPECT_EQ(textOver(control(L"Recall_DN")), L"^");
            EXPECT_EQ(frame(0).top, 1500);
        });
        put(L"Face.ini", "[Dorvane]\nDN=1\nDiffHeight=300");
        run(style, [&] {
            // With a DiffHeight the bar has its full width again and everything below the mark
            // moves down by 300: the row from 6420 to 6720, the mask area from 1500 to 1800. The
            // mark itself stays at 6420.
            EXPECT_THAT(bounds(L"ProgressBar"), IsRect(0, 6720, 1400, 290));
            EXPECT_EQ(bounds(L"DialogRow").top, 6720);
            EXPECT_EQ(bounds(rightEnd).top, 6720);
            EXPECT_THAT(frame(0), IsRect(0, 1800, 8400, 4900));
            EXPECT_EQ(bounds(L"Recall_DN").top, 6420);
        });
        put(L"Face.ini", "[Dorvane]\nDN=2\nDiffHeight=300");
        // DN=2 ignores the DiffHeight that is still in the file, and there is no mark.
        run(style, [&] {
            EXPECT_THAT(bounds(L"ProgressBar"), IsRect(0, 6420, 1400, 290));
            EXPECT_FALSE(control(L"Recall_DN").Visible());
        });
    }
}

TEST_F(HmiWindowTest, OnlyHMIFaceLoadsTheIconOfItsTitle) {
    put(L"Test.ico", "icon");
    // The file bears the title of the window, which is "Test". It is still there for the
    // transponder, whose missing icon is thus no matter of a missing file.
    run(kOffline, [&] { EXPECT_THAT(headless::pathOf(nativeWindow().icon), EndsWith(L"\\Test.ico")); });
    run(kTransponder, [&] { EXPECT_EQ(nativeWindow().icon, nullptr); });
}

TEST_F(HmiWindowTest, RefusesTheTitleBarAndTheMenu) {
    const struct {
        FaceStyle style;
        std::wstring module, name, titleBarCode;
    } windows[] = {{kOemFrame, L"M:0050", L"HMIFace", L"0019"},
                   {kPure, L"M:0055", L"HMI_PureFace", L"0014"},
                   {kTransponder, L"M:0050", L"HMITransponder", L"0066"}};
    for (const auto& w : windows) {
        run(w.style, [&] {
            clearLog();
            face->WriteTitelBarPC(L"other");
            face->MenueAdd(L"1000");
            EXPECT_EQ(face->MenueCaption(L"1000"), L"");
            face->SetMenueVisible(L"1000", true);
            EXPECT_EQ(window().Caption(), L"Test");
            // Builds the expected line for a menu call. For the caption in HMIFace it is "M:0050
            // E:0363 Get HMIFace!MainForm_MenueCaption(): MenueCaption hier nicht verfügbar"; the
            // accessor is empty for a plain method.
            const auto menuLine = [&](const wchar_t* accessor, const wchar_t* member) {
                return join(w.module, L" E:0363 ", accessor, w.name, L"!MainForm_", member, L"(): ", member,
                            L" hier nicht verfügbar");
            };
            // The lines are expected in the order of the calls above, and no others may be among
            // them.
            EXPECT_THAT(
                errorLines(),
                ElementsAre(join(w.module, L" E:", w.titleBarCode, L' ', w.name,
                                 L".MainForm_WriteTitelBarPC() TitelBar nicht in HMI Version beschreibbar!"),
                            menuLine(L"", L"MenueAdd"), menuLine(L"Get ", L"MenueCaption"),
                            menuLine(L"Let ", L"MenueVisible")));
        });
    }
}

TEST_F(HmiWindowTest, TheVersionLabelClosesTheTransponderSilentlyAndThePureFaceOnlyForService) {
    run(kTransponder, [&] {
        user::doubleClick(control(L"lblVersion"));
        EXPECT_FALSE(window().IsLoaded());
    });
    EXPECT_THAT(errorLines(), IsEmpty());

    run(kPure, [&] {
        face->WriteVersion(L"1.2");
        EXPECT_EQ(textOver(control(L"lblVersion")), L"1.2");
        EXPECT_THAT(control(L"lblVersion").ToolTipText(), StartsWith(L" ZUL "));
        user::doubleClick(control(L"lblVersion"));
        // The first double click must leave the window open. If it had closed, the rest of this
        // body would have no label to click, so the test stops here.
        ASSERT_TRUE(window().IsLoaded());
        // With this module id set, the same double click closes the window.
        SystemLog::LogInfoSetModuleId(L"9339");
        user::doubleClick(control(L"lblVersion"));
        EXPECT_FALSE(window().IsLoaded());
    });
    // One line in total: the closing is logged, and the refused double click before it wrote no
    // error.
    EXPECT_THAT(errorLines(), ElementsAre(StartsWith(L"M:0055 E:9990 HMI_PureFace.lblVersion_DblClick() ")));
}

TEST_F(HmiWindowTest, CentresMasksAndOnlyHMIFaceCutsThemToSize) {
    const struct {
        FaceStyle style;
        PixelSize mask;
        forms::Rect expected;
    } cases[] = {
        {kOemFrame, {201, 100}, {2692, 3200, 3015, 1500}},
        {kOemFrame, {200, 340}, {2700, 1500, 3000, 5100}},
        {kOemFrame, {600, 400}, {0, 1500, 8400, 5190}},
        {kTransponder, {600, 400}, {-300, 950, 9000, 6000}},
        {kPure, {600, 480}, {-300, -200, 9000, 7200}},
    };
    for (const auto& c : cases) {
        offerMask(L"mask", c.mask);
        run(c.style, [&] {
            face->MaskAddOnTop(L"mask", false);
            EXPECT_EQ(frame(1), c.expected);
            // The mask fills its frame, so its own place is relative to the frame and begins at 0.
            EXPECT_THAT(bounds(L"Mask1"), IsRect(0, 0, c.expected.width, c.expected.height));
            EXPECT_TRUE(control(L"Mask1").HasFocus());
        });
    }
}

TEST_F(HmiWindowTest, NothingComesInFrontOfTheTopMaskWhereItCoversRecallAndEtc) {
    // At 15 twips per pixel this is 8400 x 7200: as wide as the mask area and higher than the area
    // of any style used here.
    constexpr PixelSize kTall{560, 480};
    offerMask(L"plain", kTall);
    // Enables the two keys while the mask is still being set up, which is the earliest moment at
    // which they could come to lie over it.
    offerMask(L"painting", kTall)->onInit = [&] {
        for (const int index : {KEY_RECALL, KEY_ETC}) face->SetKeyEnabled(index, true);
    };
    bool fullSize = false;
    // Takes fullSize by reference, so the value that the loop sets below applies at the time of
    // the call.
    const auto push = [&](const wchar_t* mask) { face->MaskAddOnTop(mask, fullSize); };
    // Each paints RECALL and ETC again after the push.
    const std::pair<const char*, std::function<void()>> paints[] = {
        {"the mask's init", [&] { push(L"painting"); }},
        {"enabling them again",
         [&] {
             push(L"plain");
             // Disabling comes first so that the enabling after it is a real change.
             for (const bool enabled : {false, true}) {
                 for (const int index : {KEY_RECALL, KEY_ETC}) face->SetKeyEnabled(index, enabled);
             }
         }},
        {"a resize", [&] { push(L"plain"), nativeWindow().resize(800, 600); }},
        {"writing the info box", [&] { push(L"plain"), face->WriteInfoBox(L"!"); }},
    };
    // A full-size mask where the mask area comes down over the two keys, and one that reaches into the status
    // row where it does not.
    for (const bool dorvane : {true, false}) {
        put(L"Face.ini", dorvane ? "[Dorvane]\nDN=1\nDiffHeight=300" : "");
        fullSize = dorvane;
        for (const auto style :
             dorvane ? std::vector{kOemFrame, kTransponder} : std::vector{kOemFrame, kTransponder, kPure}) {
            for (const int mode : {kNewStyle, kOldStyle}) {
                // Inside this loop the name run means the step that paints, and no longer the
                // method that opens a window.
                for (const auto& [paint, run] : paints) {
                    runWithKeys(style, mode, [&] {
                        setAllKeys();
                        run();
                        // The widget seen at the mask's centre is the measure: the same one must
                        // be seen at the centre of both keys.
                        const auto* mask = &user::widgetOver(control(L"Mask1"));
                        for (const int index : {KEY_RECALL, KEY_ETC}) {
                            EXPECT_EQ(&user::widgetOver(key(index)), mask) << paint << ", key " << index;
                        }
                    });
                }
            }
        }
    }
}

TEST_F(HmiWindowTest, AMaskThatCannotBeMadeIsLoggedAndItsFrameIsFreedAgain) {
    const struct {
        FaceStyle style;
        const wchar_t* begin;
        bool withNumber;
    } cases[] = {{kOemFrame, L"M:0050 E:0007 HMIFace.MainForm_MaskAddOnTop() ", true},
                 {kPure, L"M:0055 E:0006 HMI_PureFace.MainForm_MaskAddOnTop() ", true},
                 {kTransponder, L"M:0050 E:0007 HMITransponder.MainForm_MaskAddOnTop() ", false}};
    offerMask(L"mask");
    for (const auto& c : cases) {
        run(c.style, [&] {
            clearLog();
            EXPECT_EQ(face->MaskAddOnTop(L"missing", true), nullptr);
            EXPECT_THAT(errorLines().at(0), StartsWith(c.begin));
            EXPECT_EQ(errorLines().at(0).ends_with(L" (429)"), c.withNumber);
            // The failed mask must not count as being on top. Removing one now finds nothing and
            // logs E:0008; a frame left behind would be removed without that line.
            face->MaskRemoveFromTop();
            EXPECT_THAT(errorLines(), Contains(testing::HasSubstr(L" E:0008 ")));
            EXPECT_NE(face->MaskAddOnTop(L"mask", true), nullptr);
        });
    }
}

TEST_F(HmiWindowTest, KeepsTryingToFocusAMaskUntilItSucceedsOrTheMaskIsRemoved) {
    offerMask(L"mask");
    run(kPure, [&] {
        // Counts how often the event loop wakes up within one second of simulated time. A retry
        // that is still running shows up as additional wake-ups, so no access to the timer is
        // needed.
        const auto wakeUpsPerSecond = [&] {
            wait(100);
            machine.loop.waitAndDispatch(std::nullopt);  // to count from a tick
            int count = 0;
            for (const auto end = machine.clock.tickCount() + 1000; machine.clock.tickCount() < end;
                 ++count) {
                machine.loop.waitAndDispatch(std::nullopt);
            }
            return count;
        };
        // The window wakes up without any mask too, so the later counts are compared with this one
        // and not with zero.
        const auto atRest = wakeUpsPerSecond();

        face->MaskFocus(false);
        face->MaskAddOnTop(L"mask", true);
        EXPECT_GT(wakeUpsPerSecond(), atRest);
        EXPECT_FALSE(control(L"Mask1").HasFocus());
        face->MaskFocus(true);
        // Back to the count at rest: after its success the retry has to end, not just go on
        // without effect.
        EXPECT_EQ(wakeUpsPerSecond(), atRest);
        EXPECT_TRUE(control(L"Mask1").HasFocus());

        face->MaskFocus(false);
        face->MaskAddOnTop(L"mask", true);
        // Removed before it ever had the focus. The retry must end here as well, or it would go on
        // for a mask that is gone.
        face->MaskRemoveFromTop();
        EXPECT_EQ(wakeUpsPerSecond(), atRest);
    });
}

}  // namespace
}  // namespace quavface
