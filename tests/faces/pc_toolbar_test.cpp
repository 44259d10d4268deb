/*
 * Checks the two views of the PC windows, the soft key view and the toolbar view, in which icons
 * stand for the V keys and the H bar is hidden. switchView() sends the event for a view and waits
 * until the icons have closed up; a plain wait() stops before that. Every switch converts the
 * frames, masks and shutdown bar, so most tests go back and forth and compare bounds with those of
 * the start. Key changes made in one view have to hold in the other.
 */
#include "tests/faces/pc_test.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PcToolbarTest : public PcTest {
protected:
    /// Gives a text to the V keys marked 'x', and clears the others.
    void setVKeys(std::string_view pattern) {
        // Clears the range first, so that what an earlier pattern set does not remain. The pattern
        // needs one character for each of the keys V0 to V7, as the index into it is not checked.
        face->KeyClearRange(KEY_V0, KEY_V7);
        for (int i = 0; i < kKeysPerBar; ++i) {
            if (pattern[i] == 'x') face->KeySet(KEY_V0 + i, 2000 + i, L"Text");
        }
        wait(kSettleMs);
    }
    // Hidden icons are left out, so the length of the list is also the number of icons in sight.
    std::vector<double> iconPlaces() const {
        std::vector<double> places;
        for (int i = KEY_V0; i <= KEY_V7; ++i) {
            if (icon(i).Visible()) places.push_back(icon(i).Left());
        }
        return places;
    }
    // Tells pictures apart by the file they were loaded from; an empty text stands for no picture.
    std::wstring pictureOf(int key) const { return headless::pathOf(icon(key).Picture()); }
};
INSTANTIATE_TEST_SUITE_P(Styles, PcToolbarTest, kPcStyles);

TEST_P(PcToolbarTest, ASwitchConvertsTheFramesOnceAndFitsEveryMask) {
    offerMask(L"Full");
    offerMask(L"Small");
    open([&] {
        setAllKeys();
        face->MaskAddOnTop(L"Full", true);
        face->MaskAddOnTop(L"Small", false);
        const auto statusRow = [&] {
            std::vector<forms::Rect> row;
            for (auto name : {L"KeyRecall", L"KeyEtc", L"KeyInfo", L"ProgressBar", L"DialogRow"})
                row.push_back(boundsOf(name));
            return row;
        };
        // Kept to show that neither view moves the status row.
        const auto rowOpened = statusRow();
        const auto opened = layout();
        // The window opens in this view, so the switch must change nothing. Converting again would
        // shift the frames.
        switchView(eLayoutSoftkey);
        expectLayout(opened);

        // A plain wait() catches the icons in their first places, from 200 in steps of 650. After
        // the settling time the row starts at 100, which puts V1 at 750 below.
        face->EventSend(eLayoutToolbar, L"Test");
        wait();
        EXPECT_THAT(iconPlaces(), testing::Pointwise(testing::DoubleNear(0.05),
                                                     {200, 850, 1500, 2150, 2800, 3450, 4100, 4750}))
            << "before the row closes up";
        switchView(eLayoutToolbar);
        EXPECT_FALSE(control(L"fraHSKeys").Visible());
        EXPECT_THAT(boundsOf(L"fraHSKeys"), IsRect(-60, 5460, 9650, 660));
        EXPECT_THAT(boundsOf(L"fraVSKeys"), IsRect(60.092, -1, 9450, 770.04));
        for (int n : {0, 1, 2}) EXPECT_THAT(boundsOf(L"fraMaskWindow", n), IsRect(50, 820, 9447.9, 5400));
        for (auto mask : {L"Mask1", L"Mask2"}) EXPECT_THAT(boundsOf(mask), IsRect(0, 0, 9447.9, 5400));
        // The bar is derived from the mask area: an eighth of its width from the left, three
        // quarters wide, starting at half its height and a tenth high. From 9447.9 x 5400 this
        // gives 1180.99, 7085.93, 2700 and 540, and in the other view 8180 / 8 = 1022.5.
        EXPECT_THAT(boundsOf(L"ShutdownProgressBar"), IsRect(1180.99, 2700, 7085.93, 540));
        EXPECT_THAT(icon(KEY_V1).Bounds(), IsRect(749.998, 149.996, 549.998, 549.998));
        EXPECT_FALSE(softKey(KEY_V1).Visible());
        EXPECT_EQ(statusRow(), rowOpened);

        // The second call finds the view already set and must not convert the frames a second
        // time.
        switchView(eLayoutSoftkey);
        switchView(eLayoutSoftkey);
        EXPECT_TRUE(control(L"fraHSKeys").Visible());
        EXPECT_EQ(statusRow(), rowOpened);
        EXPECT_THAT(boundsOf(L"fraVSKeys"), IsRect(8300, -80, 1250, 5580));
        for (int n : {0, 1, 2}) EXPECT_THAT(boundsOf(L"fraMaskWindow", n), IsRect(50, 50, 8180, 5400));
        for (auto mask : {L"Mask1", L"Mask2"}) EXPECT_THAT(boundsOf(mask), IsRect(0, 0, 8180, 5400));
        EXPECT_THAT(boundsOf(L"ShutdownProgressBar"), IsRect(1022.5, 2700, 6135, 540));
        EXPECT_THAT(softKey(KEY_V7).Bounds(), IsRect(40, 5050, 1180, 480));
        EXPECT_TRUE(softKey(KEY_V7).Visible());
        EXPECT_THAT(iconPlaces(), IsEmpty());
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_P(PcToolbarTest, EachRunOfEmptyKeysLeavesASmallSpace) {
    // Icons stand 650 apart, and a run of empty keys adds 200 whatever its length: in x--x-x-x the
    // second icon stands at 100 + 650 + 200 = 950. A run at the front leaves the first icon at
    // 100, but in -xx-xxxx the next gap is 400 wide, which puts the third icon at 750 + 650 + 400
    // = 1800. A run at the end adds nothing.
    const std::pair<std::string_view, std::vector<double>> cases[] = {
        {"xxxxxxxx", {100, 750, 1400, 2050, 2700, 3350, 4000, 4650}},
        {"-xxxxxxx", {100, 750, 1400, 2050, 2700, 3350, 4000}},
        {"xx-xxxxx", {100, 750, 1600, 2250, 2900, 3550, 4200}},
        {"-xx-xxxx", {100, 750, 1800, 2450, 3100, 3750}},
        {"x--x-x-x", {100, 950, 1800, 2650}},
        {"xxxxxx--", {100, 750, 1400, 2050, 2700, 3350}},
        {"--------", {}},
    };
    open([&] {
        switchView(eLayoutToolbar);
        for (const auto& [pattern, places] : cases) {
            setVKeys(pattern);
            EXPECT_THAT(iconPlaces(), testing::Pointwise(testing::DoubleNear(0.05), places)) << pattern;
            // Once the row has settled, the flag is still set exactly for the patterns whose last
            // key is empty.
            EXPECT_EQ(process().SoftKeysChanged, pattern.ends_with('-')) << pattern;
        }
    });
}

TEST_P(PcToolbarTest, AnIconShowsItsKeysStateAndPressesIt) {
    // The folder has a dot too, so the disabled variant must be formed at the last dot of the
    // path: stop.gif becomes stop_dis.gif.
    for (auto file : {L"C:\\a.b\\stop.gif", L"C:\\a.b\\stop_dis.gif", L"C:\\plain"})
        machine.files.put(file, "picture");
    const auto app = module(L"app");
    open([&] {
        face->KeySet(KEY_V0, 2000, L"Stop", L"C:\\a.b\\stop.gif", L"Stops the job");
        face->KeySet(KEY_V1, 2001, L"Plain", L"C:\\plain");
        face->SetKeySelected(KEY_V1, true);
        switchView(eLayoutToolbar);
        EXPECT_EQ(pictureOf(KEY_V0), L"C:\\a.b\\stop.gif");
        EXPECT_EQ(icon(KEY_V0).ToolTipText(), L"Stops the job");
        EXPECT_EQ(pictureOf(KEY_V1), L"") << "selected before the switch";

        // Takes out the calls so far, among them the one for the switch of the view, so that only
        // the clicks are counted.
        calls();
        user::click(icon(KEY_V0));
        face->SetKeyEnabled(KEY_V0, false);
        // The key is disabled by now, so this click must add no second call.
        user::click(icon(KEY_V0));
        wait();
        EXPECT_EQ(calls(), Lines{L"app.2000"});
        EXPECT_EQ(pictureOf(KEY_V0), L"C:\\a.b\\stop_dis.gif");

        // Selected while its disabled picture shows. Neither the two switches nor the enabling may
        // change that picture as long as the selection lasts.
        face->SetKeySelected(KEY_V0, true);
        switchView(eLayoutSoftkey);
        EXPECT_FALSE(icon(KEY_V0).Visible());
        switchView(eLayoutToolbar);
        face->SetKeyEnabled(KEY_V0, true);
        EXPECT_EQ(pictureOf(KEY_V0), L"C:\\a.b\\stop_dis.gif") << "a selected key keeps its picture";
        face->SetKeySelected(KEY_V1, false);
        EXPECT_EQ(pictureOf(KEY_V1), L"C:\\plain");
        face->SetKeyEnabled(KEY_V1, false);
        EXPECT_EQ(pictureOf(KEY_V1), L"C:\\plain") << "a name without a dot has no disabled variant";
        face->KeyClear(KEY_V1);
        EXPECT_EQ(pictureOf(KEY_V1), L"");
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_P(PcToolbarTest, AMissingIconIsLoggedAndItsKeyStaysUsable) {
    const auto app = module(L"app");
    open([&] {
        face->KeySet(KEY_V2, 2002, L"Start  Job", L"C:\\missing.bmp");
        switchView(eLayoutToolbar);
        // The toolbar view keeps the caption as it was set; back in the soft key view the two
        // blanks become a line break.
        EXPECT_EQ(softKey(KEY_V2).Caption(), L"Start  Job");
        user::click(icon(KEY_V2));
        switchView(eLayoutSoftkey);
        EXPECT_EQ(softKey(KEY_V2).Caption(), L"Start \r\nJob");
        // The switches themselves send 101 and 102, and the click comes between them although the
        // icon has no picture.
        EXPECT_EQ(calls(), (Lines{L"app.101", L"app.2002", L"app.102"}));
    });
    // V keys begin at 8, so key 10 is V2. One line is expected although the view is switched
    // twice.
    EXPECT_THAT(errorLines(), ElementsAre(errorLine(
                                  4, 4, L".MainForm_KeyUpdate(10, Start  Job, True, False) File not found")));
}

TEST_P(PcToolbarTest, AnHKeyClearedInTheToolbarViewComesBackDisabled) {
    open([&] {
        setAllKeys();
        face->SetKeySelected(KEY_H1, true);
        switchView(eLayoutToolbar);
        face->KeyClear(KEY_H1);
        switchView(eLayoutSoftkey);
        // The key was selected when its bar was hidden and then lost its text. The state it shows
        // on return has to come from the cleared key, not from the selection before.
        EXPECT_EQ(softKey(KEY_H1).State(), forms::SoftKey::kDisabled);
    });
}

TEST_P(PcToolbarTest, NothingDriftsOverSwitchesResizesAndAMenuBarThatComesAndGoes) {
    offerMask(L"Full");
    open([&] {
        setAllKeys();
        face->SetKeyEnabled(KEY_RECALL, true);
        face->MaskAddOnTop(L"Full", true);
        setVKeys("-xx-x--x");
        switchView(eLayoutToolbar);
        // Both layouts are taken before the first resize and serve as the measure at the end, when
        // the window is back at 640 x 480.
        const auto toolbarView = layout();
        switchView(eLayoutSoftkey);
        const auto softKeyView = layout();

        int size = 0;
        const auto resize = [&] {
            // Gives changing sizes that do not go below the design and whose width and height vary
            // differently: first 640 + 137 = 777 by 480 + 959 % 301 = 536.
            size = (size + 137) % 500;
            nativeWindow().resize(640 + size, 480 + size * 7 % 301);
        };
        // Ends with the pattern that was set at the start, as the layouts could not be compared
        // with other keys in use.
        for (const auto* pattern : {"xxxxxxxx", "--------", "---x----", "--------", "-xx-x--x"}) {
            resize();
            face->EventSend(eLayoutToolbar, L"Test");
            wait();  // the row has not closed up yet
            resize();
            setVKeys(pattern);
            face->MenueAdd(L"1", L"File");
            resize();
            switchView(eLayoutSoftkey);
            // The V keys were hidden during the resizes, and still have to be scaled like the H
            // keys.
            EXPECT_DOUBLE_EQ(softKey(KEY_V0).Width(), softKey(KEY_H0).Width()) << pattern;
            face->MenueRemove(L"1");
        }
        // The last resize takes place in the toolbar view, so the hidden soft keys have to reach
        // the design size along with what is shown.
        switchView(eLayoutToolbar);
        nativeWindow().resize(640, 480);
        switchView(eLayoutSoftkey);
        expectLayout(softKeyView);
        switchView(eLayoutToolbar);
        expectLayout(toolbarView);
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_P(PcToolbarTest, MasksAddedInTheToolbarViewTakeItsAreaAndMoveWithTheOthers) {
    offerMask(L"Full");
    offerMask(L"Small");
    open([&] {
        EXPECT_THAT(boundsOf(L"ShutdownProgressBar"), IsRect(0, 0, 0, 0))
            << "placed by the first switch only";
        switchView(eLayoutToolbar);
        face->MaskAddOnTop(L"Full", true);
        face->MaskAddOnTop(L"Small", false);
        // A mask added with false takes the whole area here, as the filling one does.
        EXPECT_THAT(boundsOf(L"fraMaskWindow", 1), IsRect(50, 820, 9447.9, 5400));
        // The switch happens at another size than the one the masks were added at. All frames must
        // still move together, and return to their opening figures at 640 x 480.
        nativeWindow().resize(900, 700);
        switchView(eLayoutSoftkey);
        for (int n : {1, 2}) EXPECT_EQ(boundsOf(L"fraMaskWindow", n), boundsOf(L"fraMaskWindow", 0));
        nativeWindow().resize(640, 480);
        wait();
        EXPECT_THAT(boundsOf(L"fraMaskWindow", 0), IsRect(50, 50, 8180, 5400));
        EXPECT_THAT(boundsOf(L"fraVSKeys"), IsRect(8300, -80, 1250, 5580));
        for (auto mask : {L"Mask1", L"Mask2"}) EXPECT_THAT(boundsOf(mask), IsRect(0, 0, 8180, 5400));
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_P(PcToolbarTest, AKeyThatGetsItsTextBackTakesItsPlaceAgainOnceItIsNotSelected) {
    open([&] {
        switchView(eLayoutToolbar);
        setVKeys("xx-xxxxx");
        // Selected while it is empty, the key gets its text back below but no place in the row:
        // the seven icons stay where they were, with the space at V2.
        face->SetKeySelected(KEY_V2, true);
        face->KeySet(KEY_V2, 2002, L"Back");
        wait(kSettleMs);
        EXPECT_THAT(iconPlaces(),
                    testing::Pointwise(testing::DoubleNear(0.05), {100, 750, 1600, 2250, 2900, 3550, 4200}));
        // Its mark goes with the selection, and the next key that is set closes up the row again.
        face->SetKeySelected(KEY_V2, false);
        face->KeySet(KEY_V5, 2005, L"Next");
        wait(kSettleMs);
        EXPECT_THAT(iconPlaces(), testing::Pointwise(testing::DoubleNear(0.05),
                                                     {100, 750, 1400, 2050, 2700, 3350, 4000, 4650}));
        // The last V key has a text, so nothing remains to be closed up.
        EXPECT_FALSE(process().SoftKeysChanged);
    });
}
}  // namespace
}  // namespace quavface
