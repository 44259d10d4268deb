/*
 * Checks the menu bar: where items go, which of them can be chosen, and how often the window hears
 * of a change. The fixture builds a File menu with one entry on a shown form, and clicks collect
 * the item keys in chosen. Tests change the items through Menu and compare the window's own copy,
 * written as a short outline, so they also see whether the change arrived.
 */
#include "forms/menu.h"

#include "tests/forms/form_fixture.h"

namespace quavface::forms {
namespace {

/// "File(Open,Quit)"; a disabled entry has a tilde.
std::wstring outline(const std::vector<MenuEntry>& entries) {
    std::wstring text;
    for (const auto& entry : entries) {
        text += join(text.empty() ? L"" : L",", entry.enabled ? L"" : L"~", entry.caption);
        // Children are added by recursion, each level starting with an empty text and so without a
        // leading comma.
        if (!entry.children.empty()) text += join(L"(", outline(entry.children), L")");
    }
    return text;
}

class MenuTest : public FormFixture {
protected:
    MenuTest() {
        menu->MenuClick = [this](MenuItem& item) { chosen.push_back(item.Key()); };
        form->Show();
        // Drops the events of the first show, so that what is left comes from the bar appearing
        // with the first item.
        form->takeEvents();
        menu->Add(L"file", L"File");
        menu->Add(L"open", L"Open", L"file", L"Ctrl+O");
    }

    std::shared_ptr<Menu> menu = form->Controls().add<Menu>(L"UniMenu", nullptr);
    std::vector<std::wstring> chosen;
};

TEST_F(MenuTest, TheBarTakesItsRoomFromTheClientAreaAndGivesItBack) {
    EXPECT_THAT(form->takeEvents(), ElementsAre(L"Resize 9600x7200"));
    // The bar takes 6795 - 6510 = 285 twips, which is 19 pixels; the outer size in the event stays
    // the same.
    EXPECT_EQ(form->ScaleHeight(), 6510);
    // Removing a parent takes its children along, and without items the bar goes too.
    menu->Remove(L"file");
    EXPECT_EQ(form->ScaleHeight(), 6795);
    EXPECT_EQ(menu->find(L"open"), nullptr);
}

TEST_F(MenuTest, PlacesItemsAndRefusesBadOnesWithoutAChange) {
    menu->Add(L"quit", L"Quit", L"file");
    // The last two arguments name a sibling to stand before or after; giving both is refused
    // below.
    menu->Add(L"new", L"New", L"file", L"", L"open");
    menu->Add(L"line", L"-", L"file", L"", L"", L"open");

    EXPECT_EQ(faultOf([&] { menu->Add(L"open", L"Again"); }), Fault::DuplicateKey);
    EXPECT_TRUE(faultOf([&] { menu->Add(L"x", L"X", L"nowhere"); }));
    EXPECT_TRUE(faultOf([&] { menu->Add(L"x", L"X", L"file", L"", L"nowhere"); }));
    EXPECT_TRUE(faultOf([&] { menu->Add(L"x", L"X", L"file", L"", L"open", L"file"); }));
    // The refused additions must not have left an item x behind, so removing it is a fault as
    // well.
    EXPECT_TRUE(faultOf([&] { menu->Remove(L"x"); }));
    EXPECT_EQ(outline(window().menu), L"File(New,Open,-,Quit)");
}

TEST_F(MenuTest, OnlyWhatTheUserCouldChooseAnswersToItsShortcut) {
    const auto press = [&] { window().pressKey(L'O', kCtrlMask); };
    EXPECT_TRUE(window().chooseMenu({L"File", L"Open"}));
    press();
    // The modifiers must match exactly: with Shift added, the shortcut stays silent.
    window().pressKey(L'O', kCtrlMask | kShiftMask);
    EXPECT_THAT(chosen, ElementsAre(L"open", L"open"));

    menu->Item(L"open")->SetVisible(false);
    // With its last visible child hidden, File itself is shown as disabled.
    EXPECT_EQ(outline(window().menu), L"~File");
    press();
    menu->Item(L"open")->SetVisible(true);
    menu->Item(L"file")->SetEnabled(false);
    press();
    menu->Item(L"file")->SetEnabled(true);
    // The form sees the key first, and a key that it uses up does not reach the menu.
    form->consumedKey = L'O';
    press();
    EXPECT_EQ(chosen.size(), 2U);
}

TEST_F(MenuTest, AHandlerMayRemoveItsItemAndUnloadTheForm) {
    menu->MenuClick = [&](MenuItem& item) {
        menu->Remove(L"file");
        form->Unload();
        // The item has left the menu and the form is unloaded, but the reference must stay valid
        // until the handler returns.
        item.SetCaption(L"Gone");
    };
    window().pressKey(L'O', kCtrlMask);
    EXPECT_FALSE(form->IsLoaded());
}

TEST_F(MenuTest, ABatchReachesTheWindowOnceAndOnlyWithAChange) {
    const auto open = menu->Item(L"open");
    window().menuUpdates = 0;
    menu->batch([&] {
        // The batch compares the outcome and not the steps, so two changes that cancel out send
        // nothing.
        open->SetVisible(false);
        open->SetVisible(true);
    });
    EXPECT_EQ(window().menuUpdates, 0);

    const auto failing = [&] {
        open->SetCaption(L"Load");
        open->SetEnabled(false);
        // This lookup fails after two changes have been made. They still reach the window, in one
        // update, and the fault goes on to the caller.
        menu->Item(L"nowhere");
    };
    EXPECT_TRUE(faultOf([&] { menu->batch(failing); }));
    EXPECT_EQ(window().menuUpdates, 1);
    EXPECT_EQ(outline(window().menu), L"File(~Load)");
}

TEST_F(MenuTest, ShortcutsHaveEnglishAndGermanNames) {
    // Case and the spaces round the plus sign do not matter. F12 is 123, since the function keys
    // count up from 112.
    EXPECT_EQ(parseShortcut(L"strg + Umschalt+f12"), (Shortcut{123, kCtrlMask | kShiftMask}));
    EXPECT_EQ(parseShortcut(L"Alt+7"), (Shortcut{L'7', kAltMask}));
    EXPECT_EQ(parseShortcut(L"Entf"), (Shortcut{46, 0}));
    for (const auto* text : {L"", L"Ctrl+", L"+", L"Hyper+O", L"F25", L"Ctrl"})
        EXPECT_FALSE(parseShortcut(text));
}

}  // namespace
}  // namespace quavface::forms
