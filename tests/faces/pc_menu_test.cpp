/*
 * Checks the menu of the two PC windows: the items that an application adds by key, and the mirror
 * items mnuSK0 onwards that repeat the soft keys under the parents H and V. Tests change items or
 * keys through the face, and menu() waits for the mirror to follow before it renders the native
 * menu as one line of text. Choosing an item in the native menu sends an event, which calls()
 * lists by receiver and number. The mirror exists only once both parents have been added.
 */
#include "tests/faces/pc_test.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Such as "File(Open [Ctrl+O], -, *Checked, !Disabled)".
std::wstring describe(const std::vector<MenuEntry>& entries) {
    // Marks stand in front of the caption, shortcut and children behind it. Children go through
    // the same function, so each level of the menu becomes one level of brackets.
    std::wstring text;
    for (const auto& entry : entries) {
        text += join(text.empty() ? L"" : L", ", entry.checked ? L"*" : L"", entry.enabled ? L"" : L"!",
                     entry.caption);
        if (!entry.shortcut.empty()) text += join(L" [", entry.shortcut, L']');
        if (!entry.children.empty()) text += join(L'(', describe(entry.children), L')');
    }
    return text;
}

class PcMenuTest : public PcTest {
protected:
    // The mirror follows the keys with a delay, so reading the menu without this wait could show
    // the state before the last change.
    std::wstring menu() {
        wait(kSettleMs);
        return describe(nativeWindow().menu);
    }
    void addMirrorParents() {
        face->MenueAdd(Face::mnuFace_H_SK, L"H");
        face->MenueAdd(Face::mnuFace_V_SK, L"V");
    }
};
INSTANTIATE_TEST_SUITE_P(Styles, PcMenuTest, kPcStyles);

TEST_P(PcMenuTest, ItemsStandWhereTheyAreAskedForAndBadKeysChangeNothing) {
    open([&] {
        face->MenueAdd(L"file", L"File");
        face->MenueAdd(L"1002", L"B", L"file", L"Ctrl+O");
        face->MenueAdd(L"1004", L"D", L"file", L"", L"  ");
        // The fifth argument names the item to stand before, the sixth the one to stand behind. A
        // goes in front of 1002 and C behind it, which gives A, B, C although they were added as
        // B, A, C. D got a blank neighbour, which is no error, and is missing from the text
        // because it is hidden.
        face->MenueAdd(L"1001", L"A", L"file", L"", L"1002");
        face->MenueAdd(L"1003", L"C", L"file", L"", L"", L"1002");
        face->SetMenueChecked(L"1001", true);
        face->SetMenueEnabled(L"1003", false);
        face->SetMenueVisible(L"1004", false);
        face->SetMenueCaption(L"1002", L"Öffnen");
        const std::wstring expected = L"File(*A, Öffnen [Ctrl+O], !C)";
        EXPECT_EQ(menu(), expected);
        EXPECT_EQ(face->MenueCaption(L"1002"), L"Öffnen");
        EXPECT_TRUE(face->MenueChecked(L"1001") && face->MenueEnabled(L"1001") &&
                    face->MenueVisible(L"1003"));
        EXPECT_FALSE(face->MenueChecked(L"1002") || face->MenueEnabled(L"1003") ||
                     face->MenueVisible(L"1004"));

        // A key in use, an unknown parent, an unknown neighbour and unknown keys to remove or
        // rename: each call leaves the menu as it was, and none of them logs an error.
        face->MenueAdd(L"1001", L"Twice", L"file");
        face->MenueAdd(L"1005", L"Orphan", L"unknown");
        face->MenueAdd(L"1005", L"Stranger", L"file", L"", L"unknown");
        face->MenueRemove(L"unknown");
        face->SetMenueCaption(L"unknown", L"X");
        EXPECT_EQ(face->MenueCaption(L"unknown"), L"");
        EXPECT_EQ(menu(), expected);

        // Removing a parent takes its children along.
        face->MenueRemove(L"file");
        EXPECT_EQ(menu(), L"");
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_P(PcMenuTest, AChoiceSendsTheNumberThatItsKeyBeginsWith) {
    const auto app = module(L"app");
    open([&] {
        // Blanks are skipped, so " 12 5x" gives 125, and reading stops at the first other
        // character, so "1002.5" gives 1002. A key without a leading number gives 0. The last one
        // is too large for an event number and sends nothing, which is why five choices make four
        // calls.
        for (const auto* key : {L"1234", L" 12 5x", L"1002.5", L"about", L"99999999999"}) {
            face->MenueAdd(key, key);
            EXPECT_TRUE(nativeWindow().chooseMenu({key}));
        }
        wait();
        EXPECT_EQ(calls(), (Lines{L"app.1234", L"app.125", L"app.1002", L"app.0"}));
        EXPECT_THAT(app->events.back()->ToString(), testing::HasSubstr(name() + L".UniMenu_MenuClick"));
    });
}

TEST_P(PcMenuTest, TheBarDoesNotPushTheStatusRowOutOfTheWindow) {
    open([&] {
        face->MenueAdd(L"file", L"File");
        // The menu bar takes its height from the inside of the window, so the row has to move up
        // to keep its lower edge within ScaleHeight().
        const auto row = boundsOf(L"ProgressBar");
        EXPECT_LE(row.top + row.height, window().ScaleHeight());
    });
}

TEST_P(PcMenuTest, TheMirrorFollowsTheKeysInOneStep) {
    open([&] {
        face->MenueAdd(Face::mnuFace_H_SK, L"H");
        face->KeySet(KEY_H1, 1001, L"One");
        EXPECT_EQ(menu(), L"H") << "it takes both parents";

        face->MenueAdd(Face::mnuFace_V_SK, L"V");
        // Five changes follow without a wait, and the native menu may be rebuilt just once for all
        // of them.
        const int updates = nativeWindow().menuUpdates;
        face->KeySet(KEY_H4, 1004, L"Four");
        face->KeySet(KEY_H5, 1005, L"Five");
        face->KeySet(KEY_V1, 1009, L"Nine");
        face->SetKeySelected(KEY_H4, true);
        face->SetKeyEnabled(KEY_V1, false);
        // The empty keys between One and Four become a single separator, while those before the
        // first and after the last text leave none. The separator is the item of an empty key,
        // mnuSK3, and so counts as visible.
        EXPECT_EQ(menu(), L"H(One, -, *Four, Five), V(!Nine)");
        EXPECT_EQ(nativeWindow().menuUpdates, updates + 1);
        EXPECT_TRUE(face->MenueVisible(L"mnuSK3"));

        // The mirror goes on following the keys in the toolbar view. Without One the gap is at the
        // front, so its separator goes as well.
        switchView(eLayoutToolbar);
        face->KeyClear(KEY_H1);
        EXPECT_EQ(menu(), L"H(*Four, Five), V(!Nine)");
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_P(PcMenuTest, AMirrorItemJoinsTheLinesOfItsKey) {
    // A line break goes without leaving a blank, and two blanks become one. A hyphen in front of a
    // break or a blank goes with it, as in "Ein- Aus", but one inside a word stays, as in NC-Satz.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Werkzeug-  verwaltung", L"Werkzeugverwaltung"},
        {L"Werkzeug-\r\nverwaltung", L"Werkzeugverwaltung"},
        {L"Neues  Programm", L"Neues Programm"},
        {L"Neues\r\nProgramm", L"NeuesProgramm"},
        {L"NC-Satz  lesen", L"NC-Satz lesen"},
        {L"NC-Satz-\r\nlesen", L"NC-Satzlesen"},
        {L"Satz\r\nNC-lesen", L"SatzNC-lesen"},
        {L"\r\nunten", L"unten"},
        {L"Ein- Aus", L"EinAus"},
    };
    open([&] {
        addMirrorParents();
        for (const auto& [keyText, menuText] : cases) {
            face->KeySet(KEY_H0, 1000, keyText);
            wait(kSettleMs);
            EXPECT_EQ(face->MenueCaption(L"mnuSK0"), menuText);
        }
    });
}

TEST_P(PcMenuTest, AMirrorItemSendsItsKeysEventWithoutTheTag) {
    const auto app = module(L"app");
    open([&] {
        addMirrorParents();
        // The number is beyond 16 bits and has to arrive whole.
        face->KeySet(KEY_V3, 70'000, L"Go");
        face->SetKeyEventTag(KEY_V3, std::wstring(L"tag"));
        wait(kSettleMs);
        EXPECT_TRUE(nativeWindow().chooseMenu({L"V", L"Go"}));
        wait();
        EXPECT_EQ(calls(), Lines{L"app.70000"});
        EXPECT_EQ(app->events.back()->TagCount(), 0);
    });
}

TEST_P(PcMenuTest, AFailureToMakeTheMirrorIsLoggedEachTimeUntilWhatIsInTheWayIsGone) {
    open([&] {
        addMirrorParents();
        // Takes a key that the mirror needs for one of its own items. The attempt then leaves
        // nothing behind: H and V stay without children instead of showing the first three keys.
        face->MenueAdd(L"mnuSK3", L"Taken");
        for (int i = 0; i < 2; ++i) {
            setAllKeys();
            EXPECT_EQ(menu(), L"H, V, Taken");
        }
        face->MenueRemove(L"mnuSK3");
        // Succeeds without a further line, so the two lines expected below are those of the loop.
        setAllKeys();
        EXPECT_EQ(menu(), L"H(K0, K1, K2, K3, K4, K5, K6, K7), V(K8, K9, K10, K11, K12, K13, K14, K15)");
    });
    const auto line = testing::StartsWith(errorLine(17, 15, L".KeyUpdateMenue() "));
    EXPECT_THAT(errorLines(), ElementsAre(line, line));
}

TEST_P(PcMenuTest, TheRefreshStopsSilentlyAtAnItemThatWasRemoved) {
    open([&] {
        addMirrorParents();
        // Lets the mirror be made first, with all keys empty, so that the removal below meets a
        // refresh and not the making. The refresh runs in the order of the keys: K0 and K1 get
        // their texts, the missing third item ends it, and V stays disabled as the cleared keys
        // left it.
        face->KeyClearAll();
        wait(kSettleMs);
        face->MenueRemove(L"mnuSK2");
        setAllKeys();
        EXPECT_EQ(menu(), L"H(K0, K1), !V");
    });
    EXPECT_THAT(errorLines(), IsEmpty());
}

}  // namespace
}  // namespace quavface
