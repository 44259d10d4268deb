/*
 * Checks where the keys and the status row stand, which input reaches the application, and how key
 * states, the info box and the fonts change the window. A test writes its files, opens a window
 * with run or runWithKeys, acts on the face and then compares controls in twips, mostly in the new
 * and the old key style. Keys are given the event id 1000 plus their index, and keysSentBy turns
 * the received ids back into indices. Files stay in place from one window to the next within a
 * test, so settings are written before the window that is to read them.
 */
#include <numeric>

#include "core/function_keys.h"
#include "core/support/system_log.h"
#include "tests/faces/hmi_test.h"

namespace quavface {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HmiKeysTest : public HmiTest {
protected:
    /// Which of `setAllKeys` reach the application when `input` is made.
    std::vector<int> keysSentBy(const std::function<void()>& input) {
        // The module is fetched before the input so that it collects the events that follow; the
        // wait after the input lets those still pending arrive before they are read.
        const auto application = module(L"application");
        setAllKeys();
        input();
        wait();
        std::vector<int> keys;
        for (const auto& e : application->events) {
            // Ids below 1000 belong to other events and are skipped. A click on KEY_ETC, whose
            // index is 18, arrives as 1018 and is returned as 18.
            if (e->Id() >= 1000) keys.push_back(e->Id() - 1000);
        }
        return keys;
    }
    // The result keeps the order of the clicks. A key that does not answer is simply absent, so a
    // caller sees from the gaps which clicks were lost.
    std::vector<int> keysSentByClicking(const std::vector<int>& keys) {
        return keysSentBy([&] {
            for (const int index : keys) user::click(key(index));
        });
    }
    /// Left and width.
    std::pair<double, double> dialogRow() const {
        return {bounds(L"DialogRow").left, bounds(L"DialogRow").width};
    }
};

TEST_F(HmiKeysTest, KeysStandAtTheirPlaces) {
    // The rectangles are left, top, width and height at the size in which the window opens. The
    // two styles differ slightly: H7 runs from 8410 to 9590 in the new style of kOemFrame and from
    // 8430 to 9580 in the old style of kTransponder, with the same centre at 9000.
    const struct {
        FaceStyle style;
        int mode, index;
        forms::Rect place;
    } cases[] = {
        {kOemFrame, kNewStyle, KEY_H7, {8410, 6720, 1180, 480}},
        {kOemFrame, kNewStyle, KEY_V7, {8450, 6140, 1180, 520}},
        {kOemFrame, kNewStyle, KEY_INFO, {7800, 7450, 315, 225}},
        {kTransponder, kOldStyle, KEY_H7, {8430, 6720, 1150, 480}},
        {kTransponder, 2, KEY_V7, {8430, 6120, 1150, 520}},
        {kPure, kNewStyle, KEY_V1, {8450, 150, 1180, 700}},
        {kPure, kNewStyle, KEY_ETC, {8110, 6820, 290, 290}},
        {kPure, kOldStyle, KEY_V6, {8450, 5900, 1180, 700}},
        {kPure, kOldStyle, KEY_RECALL, {30, 6820, 290, 290}},
    };
    for (const auto& c : cases) {
        runWithKeys(c.style, c.mode, [&] { EXPECT_EQ(key(c.index).Bounds(), c.place) << c.index; });
    }
}

TEST_F(HmiKeysTest, EveryKeyThatIsSeenCanBeClicked) {
    offerMask(L"mask");
    // This moves the status row under the H keys, and the mask area over RECALL and ETC, which a mask of the
    // full size covers.
    put(L"Face.ini", "[Dorvane]\nDN=1\nDiffHeight=300");
    for (const auto style : {kOemFrame, kOffline, kTransponder, kPure}) {
        for (const int mode : {kNewStyle, kOldStyle}) {
            // The pure face has the six keys V1 to V6, the others sixteen from H0 to V7. INFO is
            // added for the old style alone.
            std::vector<int> keys(style == kPure ? 6 : 16);
            std::iota(keys.begin(), keys.end(), int{style == kPure ? KEY_V1 : KEY_H0});
            keys.insert(keys.end(), {KEY_RECALL, KEY_ETC});
            if (mode == kOldStyle) keys.push_back(KEY_INFO);
            runWithKeys(style, mode, [&] {
                // The lists must be equal including their order, so a lost click, a click that
                // lands on a neighbour and a doubled event all fail. The mask goes on top first,
                // as the keys have to be reachable beside it.
                EXPECT_EQ(keysSentBy([&] {
                              face->MaskAddOnTop(L"mask", false);
                              for (const int index : keys) user::click(key(index));
                          }),
                          keys);
            });
        }
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiKeysTest, InsideAnOldHostOrWithoutAVersionOnlyTheSpecialKeysAnswerAClick) {
    // Takes the place of the version 6 that the fixture wrote; it has to happen before the window
    // opens.
    put(L"vrm2\\vrmvers.txt", "V04.04.12");
    run(kOemFrame, [&] {
        EXPECT_THAT(keysSentByClicking({KEY_H0, KEY_V3, KEY_RECALL, KEY_ETC}),
                    ElementsAre(KEY_RECALL, KEY_ETC));
    });
    machine.files.remove(LibraryFolder() + L"\\vrm2\\vrmvers.txt");
    run(kOemFrame, [&] {
        EXPECT_THAT(keysSentByClicking({KEY_H7, KEY_V0, KEY_INFO, KEY_ETC}), ElementsAre(KEY_INFO, KEY_ETC));
    });
    // The version file is still gone here, yet H7 and V0 answer: kOffline does not depend on the
    // host's version.
    run(kOffline, [&] {
        EXPECT_THAT(keysSentByClicking({KEY_H7, KEY_V0, KEY_ETC}), ElementsAre(KEY_H7, KEY_V0, KEY_ETC));
    });
}

TEST_F(HmiKeysTest, ThePureFaceIsDeafToFunctionKeys) {
    // The same key press goes to the transponder first. Its V1 proves that the press is a valid
    // one, without which the empty result of the pure face would mean nothing.
    const auto pressV1 = [&] { nativeWindow().pressKey(functionKey(2), kShiftMask); };
    run(kTransponder, [&] { EXPECT_THAT(keysSentBy(pressV1), ElementsAre(KEY_V1)); });
    run(kPure, [&] { EXPECT_THAT(keysSentBy(pressV1), IsEmpty()); });
}

TEST_F(HmiKeysTest, TheAutomatonPressesOnlyKeysThatTheWindowHas) {
    // The folder has to change before the next line, because put places a file in the library
    // folder of that moment.
    installIn(L"C:\\Auftrag\\app");
    // 8 is V0, 9 is V1, 17 is INFO and 18 is ETC, while 25 is no key at all. HMIFace therefore
    // sends four of the five; the pure face, whose keys begin at V1, also drops 8 and sends three.
    put(L"TestKeys.ini", "[TEST]\nANZAHL=5\nROUNDS=0\nKEY0=8\nKEY1=9\nKEY2=25\nKEY3=17\nKEY4=18");
    SystemLog::LogInfoSetModuleId(L"11");
    // The first press comes about 30 s after the opening, so a minute leaves room for all five
    // entries.
    const auto replay = [&] { wait(60'000); };
    run(kPure, [&] { EXPECT_THAT(keysSentBy(replay), ElementsAre(KEY_V1, KEY_INFO, KEY_ETC)); });
    EXPECT_THAT(logLines(), Not(Contains(testing::StartsWith(L"M:0011"))));
    run(kOemFrame, [&] { EXPECT_THAT(keysSentBy(replay), ElementsAre(KEY_V0, KEY_V1, KEY_INFO, KEY_ETC)); });
    // The trace shows that 25 was tried in HMIFace, though no event came of it. The pure face
    // writes no line for this module.
    EXPECT_THAT(logLines(), Contains(L"M:0011        KeyText_Click Index = 25"));
}

TEST_F(HmiKeysTest, ClosingStopsTheAutomatonBeforeTheMasksAreFreed) {
    installIn(L"C:\\Auftrag\\app");
    put(L"TestKeys.ini", "[TEST]\nANZAHL=1\nKEY0=16\nTIME0=100");
    offerMask(L"slow")->onFree = [&] { wait(2000); };  // across the first press, 30 s after the opening
    for (const auto style : {kTransponder, kPure}) {
        run(style, [&] {
            EXPECT_THAT(keysSentBy([&] {
                            face->MaskAddOnTop(L"slow", true);
                            // Closing begins shortly before the first press is due, and the slow
                            // freeing of the mask then lasts beyond it. An automaton still running
                            // at that time would send 16, which is RECALL, and the list would not
                            // be empty.
                            wait(27'000);
                            face->FaceClose();
                        }),
                        IsEmpty());
        });
    }
}

TEST_F(HmiKeysTest, WhereADoubleBlankBreaksTheLineAndWhereABlankTextHidesTheKey) {
    for (const auto style : {kOemFrame, kTransponder, kPure}) {
        for (const int mode : {kNewStyle, kOldStyle}) {
            runWithKeys(style, mode, [&] {
                // HMIFace breaks lines in both styles, the other two in the old style alone.
                const bool breaks = style == kOemFrame || mode == kOldStyle;
                face->KeySet(KEY_V1, 1000, L"ab  cd");
                // One of the two blanks stays at the end of the first line: "ab  cd" turns into
                // "ab ", the line break and "cd".
                EXPECT_EQ(textOver(key(KEY_V1)), breaks ? L"ab \r\ncd" : L"ab  cd");
                face->KeyText(KEY_V1, L"  ");
                EXPECT_EQ(key(KEY_V1).Visible(), style != kPure);
            });
        }
    }
}

TEST_F(HmiKeysTest, ShowsTheStateOfAKey) {
    runWithKeys(kOemFrame, kOldStyle, [&] {
        // A function and not a value, so that the colours are read afresh after each change.
        // Enabling alters the text colour alone; selecting alters both.
        const auto colors = [&] { return std::pair(key(KEY_H2).BackColor(), key(KEY_H2).ForeColor()); };
        EXPECT_EQ(colors(), std::pair(0xC0C0C0U, 0x80000011U));
        enable(KEY_H2);
        EXPECT_EQ(colors(), std::pair(0xC0C0C0U, 0x80000012U));
        face->SetKeySelected(KEY_H2, true);
        EXPECT_EQ(colors(), std::pair(0x8000000DU, 0x8000000EU));
    });
    for (const auto style : {kOemFrame, kTransponder}) {
        runWithKeys(style, kNewStyle, [&] {
            EXPECT_EQ(softKey(KEY_ETC).State(), forms::SoftKey::kDisabled);
            // While ETC is disabled, HMIFace leaves the caption empty and the transponder already
            // has its sign. After the enabling both show ">", although enable hands over the text
            // "K".
            EXPECT_EQ(softKey(KEY_ETC).Caption(), style == kOemFrame ? L"" : L">");
            enable(KEY_ETC);
            face->SetKeySelected(KEY_ETC, true);
            EXPECT_EQ(softKey(KEY_ETC).State(), forms::SoftKey::kSelected);
            EXPECT_EQ(textOver(softKey(KEY_ETC)), L">");
        });
    }
}

TEST_F(HmiKeysTest, TheStatusRowMakesRoomForRecallAndEtc) {
    const struct {
        FaceStyle style;
        int mode;
        // The order counts. In the old style of kOemFrame, RECALL before ETC puts the row at 1690,
        // and ETC before RECALL puts it at 1730, with the same width of 6420.
        std::vector<int> enabledInOrder;
        double progressLeft, dialogLeft, dialogWidth, versionLeft;
    } cases[] = {
        {kOemFrame, kNewStyle, {KEY_RECALL}, 295, 1625, 6775, 0},
        {kOemFrame, kNewStyle, {KEY_RECALL, KEY_ETC}, 295, 1400, 6710, 0},
        {kOemFrame, kOldStyle, {KEY_RECALL, KEY_ETC}, 330, 1690, 6420, 0},
        {kOemFrame, kOldStyle, {KEY_ETC, KEY_RECALL}, 330, 1730, 6420, 0},
        {kPure, kNewStyle, {KEY_RECALL}, 295, 1625, 5275, 6900},
        {kPure, kNewStyle, {KEY_ETC}, 0, 1400, 5305, 6605},
        {kPure, kOldStyle, {KEY_RECALL}, 330, 1730, 5210, 6900},
        {kTransponder, kNewStyle, {KEY_ETC, KEY_RECALL}, 295, 1695, 5080, 6605},
        {kTransponder, kOldStyle, {KEY_ETC}, 0, 1400, 5210, 6600},
    };
    for (const auto& c : cases) {
        runWithKeys(c.style, c.mode, [&] {
            // Taken before any key is enabled, as KeyClearAll has to bring the row back to exactly
            // this place.
            const auto designed = dialogRow();
            for (const int index : c.enabledInOrder) enable(index);
            EXPECT_EQ(bounds(L"ProgressBar").left, c.progressLeft);
            EXPECT_EQ(dialogRow(), std::pair(c.dialogLeft, c.dialogWidth));
            // HMIFace is not asked for a version label; the 0 in its rows merely fills the column.
            EXPECT_EQ(c.style == kOemFrame ? 0 : bounds(L"lblVersion").left, c.versionLeft);

            // The room must not add up over resizes.
            for (const int width : {800, 1000, 640}) nativeWindow().resize(width, width * 3 / 4);
            // The last width of the loop, 640 pixels, is the one the window opened with: 9600
            // twips at 15 per pixel. The place must therefore be the same again, apart from a
            // small rounding error.
            EXPECT_NEAR(bounds(L"ProgressBar").left, c.progressLeft, 0.05);
            face->KeyClearAll();
            EXPECT_THAT(bounds(L"DialogRow"),
                        IsRect(designed.first, key(KEY_ETC).Top(), designed.second, 290));
            EXPECT_EQ(bounds(L"ProgressBar").left, 0);
        });
    }
}

TEST_F(HmiKeysTest, ThePureFacesRowTakesTheButtonsWidthsAtTheMomentOfTheMove) {
    const struct {
        int mode;
        double progressLeft, dialogLeft, versionLeft;
    } cases[] = {{kNewStyle, 295, 1625, 6605}, {kOldStyle, 265, 1665, 6695}};
    for (const auto& c : cases) {
        runWithKeys(kPure, c.mode, [&] {
            // The widths are changed before the keys are enabled. In the old style the bar then
            // begins at 225 + 40 = 265 and the row at 1400 + 265 = 1665, where RECALL's usual 290
            // would give 330 and 1730. ETC's 195 likewise puts the version label at 6900 - 195 -
            // 10 = 6695. The new style shows the same numbers as with unchanged widths.
            control(L"KeyRecall").SetWidth(225);
            control(L"KeyEtc").SetWidth(195);
            enable(KEY_RECALL);
            EXPECT_EQ(bounds(L"ProgressBar").left, c.progressLeft);
            EXPECT_THAT(bounds(L"DialogRow"), IsRect(c.dialogLeft, 6820, 5275, 290));
            face->KeyClear(KEY_RECALL);
            enable(KEY_ETC);
            EXPECT_EQ(bounds(L"lblVersion").left, c.versionLeft);
        });
    }
}

TEST_F(HmiKeysTest, TheRowKeepsItsPlaceThroughResizes) {
    // RECALL and ETC enabled (true) or cleared (false) in this order: where the row begins depends on which
    // of them was painted last, also when that one was cleared.
    const std::vector<std::pair<int, bool>> paintings[] = {
        {{KEY_ETC, true}, {KEY_RECALL, true}},
        {{KEY_RECALL, true}, {KEY_ETC, true}},
        {{KEY_ETC, true}, {KEY_RECALL, true}, {KEY_ETC, false}},
        {{KEY_RECALL, true}, {KEY_ETC, true}, {KEY_RECALL, false}},
    };
    // Once written, the info box stays shown in every later window.
    for (const bool infoBox : {false, true}) {
        // The runs without the box have to come first, since it could not be taken away again
        // afterwards. With the box there is only HMIFace to check.
        for (const auto style :
             infoBox ? std::vector{kOemFrame} : std::vector{kOemFrame, kTransponder, kPure}) {
            for (const int mode : {kNewStyle, kOldStyle}) {
                for (const auto& painting : paintings) {
                    runWithKeys(style, mode, [&] {
                        if (infoBox) face->WriteInfoBox(L"!");
                        for (const auto& [index, enabled] : painting) {
                            enabled ? enable(index) : face->KeyClear(index);
                        }
                        const std::array names{L"ProgressBar", L"DialogRow",
                                               style == kOemFrame ? L"lblInfo" : L"lblVersion"};
                        std::vector<forms::Rect> placed;
                        // Remembers the places after the painting and before any resize; they are
                        // the measure for the check below, so no table of numbers is needed for
                        // the many combinations.
                        for (const auto* name : names) placed.push_back(bounds(name));
                        // Goes to 800 pixels and back to the 640 of the opening. A row that was
                        // rebuilt from the wrong key, or that gave up its room twice, would not
                        // return to its place.
                        for (const int width : {800, 640}) nativeWindow().resize(width, width * 3 / 4);
                        const auto [lastKey, lastEnabled] = painting.back();
                        for (std::size_t i = 0; i < names.size(); ++i) {
                            const auto& was = placed[i];
                            EXPECT_THAT(bounds(names[i]), IsRect(was.left, was.top, was.width, was.height))
                                << names[i] << " after " << painting.size() << " paints, the last " << lastKey
                                << ' ' << lastEnabled;
                        }
                    });
                }
            }
        }
    }
}

TEST_F(HmiKeysTest, AKeyDisabledWhileSelectedStaysDisabledThroughResizesActivationsAndDisplayChanges) {
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"a resize",
         [&] {
             for (const int width : {800, 640}) nativeWindow().resize(width, width * 3 / 4);
         }},
        {"an activation", [&] { nativeWindow().activate(true); }},
        {"a display change", [&] { machine.desktop.setScreen(800, 600); }},
    };
    for (const auto style : {kOemFrame, kOffline, kTransponder, kPure}) {
        for (const int mode : {kNewStyle, kOldStyle}) {
            for (const int index : {KEY_RECALL, KEY_ETC}) {
                for (const auto& [road, take] : roads) {
                    // The display change leaves a screen of 800 x 600 behind, so the size is set
                    // again before each window opens.
                    machine.desktop.setScreen(1024, 768);
                    runWithKeys(style, mode, [&] {
                        SCOPED_TRACE(testing::Message() << "key " << index << ", " << road);
                        // The check further down accepts no event at all, not just none from keys.
                        // The module is therefore fetched here, with the window already open.
                        const auto application = module(L"application");
                        face->KeySet(index, 1000 + index, L"x");
                        // Selecting has to come before disabling: the test is about a selection
                        // that is still held when the key is disabled and that a repaint could
                        // bring back to life.
                        face->SetKeySelected(index, true);
                        face->SetKeyEnabled(index, false);
                        take();
                        wait();
                        EXPECT_FALSE(face->KeyEnabled(index));
                        user::click(key(index));
                        wait();
                        EXPECT_THAT(application->events, IsEmpty());
                        // The row keeps the room that the key gave back.
                        const auto& base = process().g_StatusRowLayout;
                        // A tolerance of one twip allows for the rounding when places are scaled.
                        EXPECT_NEAR(bounds(L"ProgressBar").left, base.ProgressBar.left, 1);
                        EXPECT_NEAR(bounds(L"DialogRow").left, base.DialogRow.left, 1);
                        EXPECT_NEAR(bounds(L"DialogRow").width, base.DialogRow.width, 1);
                    });
                }
            }
        }
    }
}

TEST_F(HmiKeysTest, ADisabledRecallOrEtcSoftKeyStaysInSightOverTheStatusRow) {
    for (const auto style : {kOemFrame, kTransponder, kPure}) {
        runWithKeys(style, kNewStyle, [&] {
            for (const int index : {KEY_RECALL, KEY_ETC}) {
                // Remembers which widget lies on top while the key is disabled. Comparing
                // addresses shows that the very same widget is seen after enabling and after
                // disabling again, which a comparison of texts could not show.
                const auto* disabled = &user::widgetOver(key(index));
                enable(index);
                EXPECT_EQ(textOver(key(index)), index == KEY_RECALL ? L"^" : L">");
                EXPECT_EQ(&user::widgetOver(key(index)), disabled) << index;
                face->SetKeyEnabled(index, false);
                EXPECT_EQ(&user::widgetOver(key(index)), disabled) << index;
                EXPECT_EQ(softKey(index).State(), forms::SoftKey::kDisabled);
            }
        });
    }
}

TEST_F(HmiKeysTest, TheInfoBoxStandsAtTheRightEndOfTheRowInBothStyles) {
    put(L"sign.bmp", "picture");
    for (const int mode : {kNewStyle, kOldStyle}) {
        runWithKeys(kOemFrame, mode, [&] {
            face->WriteInfoBox(L"!");
            // The second text replaces the first and must not take room a second time: the row
            // stays at 7000 - 290 = 6710 wide.
            face->WriteInfoBox(L"?");
            EXPECT_THAT(bounds(L"lblInfo"), IsRect(8110, 6420, 290, 290));
            EXPECT_EQ(dialogRow(), std::pair(1400.0, 6710.0));
            EXPECT_EQ(textOver(control(L"lblInfo")), L"?");

            face->WriteInfoBox(L"", LibraryFolder() + L"\\sign.bmp");
            enable(KEY_ETC);
            // ETC takes the right end for itself. The box moves left by 290, from 8110 to 7820,
            // and the row loses another 290, from 6710 to 6420.
            EXPECT_THAT(bounds(L"lblInfo"), IsRect(7820, 6420, 290, 290));
            EXPECT_EQ(dialogRow(), std::pair(1400.0, 6420.0));
            // The picture has to be visible at the place of the label too, although the text
            // written with it is empty.
            EXPECT_THAT(user::paintingOf(control(L"lblInfo")).pictures, testing::SizeIs(1));
        });
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiKeysTest, TheInfoBoxIsPlacedAlsoWhereTheRowReachesBeyondSixteenBitsOfTwips) {
    machine.desktop.setScreen(3200, 2000);
    // The value -1 stands for the whole screen, which is 3200 x 15 = 48000 twips wide and thus
    // beyond 32767. That is five times the usual 9600, so the row begins at 5 x 1400 = 7000 and
    // the box takes 5 x 290 = 1450: 42000 - 1450 = 40550, and 39100 once ETC has taken as much.
    setSize(-1, -1);
    for (const int mode : {kNewStyle, kOldStyle}) {
        runWithKeys(kOemFrame, mode, [&] {
            face->WriteInfoBox(L"!");
            EXPECT_EQ(bounds(L"lblInfo").left, 40550);
            EXPECT_EQ(dialogRow(), std::pair(7000.0, 33550.0));
            enable(KEY_ETC);
            EXPECT_EQ(bounds(L"lblInfo").left, 39100);
            EXPECT_EQ(dialogRow(), std::pair(7000.0, 32100.0));
        });
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiKeysTest, TheInfoBoxCoversNoKey) {
    // This moves the status row down under the H keys: the box at its right end lies over H6.
    put(L"Face.ini", "[Dorvane]\nDN=1\nDiffHeight=300");
    put(L"sign.bmp", "picture");
    for (const auto style : {kOemFrame, kOffline}) {
        for (const int mode : {kNewStyle, kOldStyle}) {
            for (const bool etcEnabled : {false, true}) {
                for (const bool picture : {false, true}) {
                    runWithKeys(style, mode, [&] {
                        // With a picture the box is a different control, so the visibility, the
                        // click and the widget on top are checked for the one in use.
                        const auto& box = control(picture ? L"ImgInfo" : L"lblInfo");
                        EXPECT_THAT(keysSentBy([&] {
                                        // An enabled ETC pushes the box to the left. The click
                                        // goes to the middle of the box in either place and has to
                                        // reach H6 in both.
                                        face->SetKeyEnabled(KEY_ETC, etcEnabled);
                                        face->WriteInfoBox(L"!",
                                                           picture ? LibraryFolder() + L"\\sign.bmp" : L"");
                                        // With a hidden box the click would reach H6 anyway and
                                        // prove nothing. The assertion leaves just this lambda, so
                                        // the click is not made and the empty list fails as well.
                                        ASSERT_TRUE(box.Visible());
                                        user::click(box);
                                    }),
                                    ElementsAre(KEY_H6))
                            << "ETC enabled " << etcEnabled << ", picture " << picture;
                        EXPECT_EQ(&user::widgetOver(box), &user::widgetOver(key(KEY_H6)));
                    });
                }
            }
        }
    }
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(HmiKeysTest, WritingTheInfoBoxLeavesTheStateOfEtc) {
    runWithKeys(kOemFrame, kNewStyle, [&] {
        enable(KEY_ETC);
        for (const bool selected : {false, true}) {
            face->SetKeySelected(KEY_ETC, selected);
            face->WriteInfoBox(L"!");
            // Writing the box paints ETC again. The state must come out as it was before, in the
            // selected and in the unselected case.
            EXPECT_EQ(softKey(KEY_ETC).State(),
                      selected ? forms::SoftKey::kSelected : forms::SoftKey::kNormal);
        }
    });
}

TEST_F(HmiKeysTest, WritingTheInfoBoxRepaintsEtcAsTheFaceHoldsIt) {
    runWithKeys(kOemFrame, kNewStyle, [&] {
        // Selected while disabled, ETC keeps the disabled state through its enabling, and the info box does
        // not take its room.
        face->SetKeySelected(KEY_ETC, true);
        enable(KEY_ETC);
        face->WriteInfoBox(L"!");
        EXPECT_EQ(softKey(KEY_ETC).State(), forms::SoftKey::kSelected);
        // The box has made room for ETC: 8400 - 290 - 290 = 7820.
        EXPECT_EQ(bounds(L"lblInfo").left, 7820);
        EXPECT_EQ(dialogRow(), std::pair(1400.0, 6420.0));
        EXPECT_EQ(textOver(softKey(KEY_ETC)), L">");
    });
}

TEST_F(HmiKeysTest, TheInfoBoxAndTheRowItShortensStandOnWholeTwips) {
    for (const int mode : {kNewStyle, kOldStyle}) {
        runWithKeys(kOemFrame, mode, [&] {
            // 700 pixels scale 1400 and 7000 twips to 1531.25 and 7656.25, and the key to 317.1875.
            nativeWindow().resize(700, 525);
            face->WriteInfoBox(L"!");
            // The row's right end at 9187.5 less the 317.1875 of the box gives 8870.3125, which
            // becomes 8870. The row's width of 7339.0625 becomes 7339 in the same way, so the row
            // from 1531 ends exactly where the box begins.
            EXPECT_EQ(bounds(L"lblInfo").left, 8870);
            EXPECT_EQ(dialogRow(), std::pair(1531.0, 7339.0));
        });
    }
}

TEST_F(HmiKeysTest, TheFontOfTheTextKeysFollowsTheWindowsWidth) {
    put(L"user\\VRM.ini",
        "[Europe]\nFontName=Arial\nSmallFontSize=10\nMediumFontSize=11.5\nLargeFontSize=14");
    // Widths in twips and the size each must give: up to 9600 the small one, up to 12000 the
    // medium one, above that the large one. The window opens at 9600, so the list starts with 9601
    // and comes to 9600 last; in this order each entry is a real change of width.
    const std::pair<int, double> sizes[] = {{9601, 11.5}, {12000, 11.5}, {12001, 14}, {9600, 10}};
    for (const auto style : {kOemFrame, kTransponder, kPure}) {
        for (const int mode : {kNewStyle, kOldStyle}) {
            runWithKeys(style, mode, [&] {
                for (const auto& [width, size] : sizes) {
                    window().SetWidth(width);
                    EXPECT_EQ(key(KEY_V6).Font(), (Font{L"Arial", size, mode == kOldStyle})) << width;
                }
            });
        }
    }
}

TEST_F(HmiKeysTest, HMIFaceAndTheTransponderTraceTheFontOfV1OnlyWhereTheKeysTakeTheFont) {
    SystemLog::LogInfoSetModuleId(L"52");
    const std::pair<int, bool> modes[] = {{0, true}, {1, true}, {2, false}};
    for (const auto style : {kOemFrame, kTransponder}) {
        for (const auto& [mode, traced] : modes) {
            runWithKeys(style, mode, [&] {
                // Drops what the opening wrote, so that the count covers the one change of width
                // below.
                clearLog();
                window().SetWidth(12000);
                EXPECT_EQ(std::ranges::count_if(logLines(),
                                                [](const auto& line) {
                                                    return line.starts_with(
                                                        L"M:0052        Fortsetzung... SK FontSize: ");
                                                }),
                          traced ? 1 : 0);
            });
        }
    }
}

TEST_F(HmiKeysTest, ANewLanguageGivesItsFontToTheTextKeysOfModesZeroAndOne) {
    useLanguageTexts();
    for (const int mode : {0, 1, 2}) {
        runWithKeys(kOffline, mode, [&] {
            face->SetActiveFont(L"Arial");
            face->SetActiveLanguage(L"GR");
            wait();
            // In mode 2 the text keys keep the font they had. RECALL keeps it in all three modes,
            // which shows that the new font goes to the text keys alone.
            EXPECT_EQ(key(KEY_H0).Font().Name, mode == 2 ? L"Arial Unicode MS" : L"Arial");
            EXPECT_EQ(key(KEY_RECALL).Font().Name, L"Arial Unicode MS");
        });
    }
}

}  // namespace
}  // namespace quavface
