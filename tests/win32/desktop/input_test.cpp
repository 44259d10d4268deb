#include "tests/win32/desktop/desktop_fixture.h"

namespace quavface::win32 {
namespace {

using Mouse = DesktopTest;

/// In our own loop, and in a client's.
class Keys : public DesktopTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (GetParam()) runLoopOnce = runClientLoopOnce;
        edit = shown(desktop.createEdit(*window, EditKind::TextBox, *this));
        edit->focus();
    }

    std::unique_ptr<EditWidget> edit;
};
INSTANTIATE_TEST_SUITE_P(Loops, Keys, testing::Bool());

TEST_P(Keys, TheWindowSeesEachKeyOnceBeforeTheField) {
    for (const std::vector<BYTE>& chord : std::initializer_list<std::vector<BYTE>>{
             {'A'}, {'X'}, {VK_F10}, {VK_SHIFT, VK_TAB}, {VK_SHIFT, 'B'}}) {
        type(chord);
    }
    EXPECT_THAT(next(6), ElementsAre("key 65/0", "key 88/0", "key 121/0", "key 9/1", "backtab", "key 66/1"));
    EXPECT_TRUE(await([&] { return edit->text() == L"aB"; }));
}

TEST_P(Keys, AConsumedKeyTypesNothingAndOpensNoMenu) {
    window->setMenu({{.id = 1, .caption = L"&File", .children = {{.id = 2, .caption = L"&Open"}}}});
    const auto hook = window->hookMessages([&](const WindowMessage& message) {
        if (message.message == WM_ENTERMENULOOP) PostMessageW(hwnd(), WM_CANCELMODE, 0, 0);
        EXPECT_NE(message.message, WM_ENTERMENULOOP);
        return true;
    });
    consumeKeys = true;
    type({'A'});
    type({VK_F10});
    // Alt comes up first here.
    keybd_event(VK_MENU, 0, 0, 0);
    keybd_event('F', 0, 0, 0);
    keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
    keybd_event('F', 0, KEYEVENTF_KEYUP, 0);
    type({VK_TAB});
    EXPECT_THAT(next(4), ElementsAre("key 65/0", "key 121/0", "key 70/4", "key 9/0"));
    EXPECT_EQ(edit->text(), L"");
}

TEST_P(Keys, AHandlerMayWaitForTheNextKeyAndDestroyTheWindow) {
    onNextEvent = [&] {
        EXPECT_THAT(next(2), ElementsAre("key 112/0", "key 113/0"));
        edit.reset();
        window.reset();
    };
    type({VK_F1});
    type({VK_F2});
    EXPECT_TRUE(await([&] { return !window; }));
}

TEST_F(Mouse, TapsAreReportedAndLeaveTheFocusAlone) {
    const auto edit = shown(desktop.createEdit(*window, EditKind::TextBox, *this), {10, 100, 100, 30});
    auto key = shown(desktop.createCanvas(*window, *this));
    edit->focus();
    const auto tap = [&](POINT release) {
        mouse(MOUSEEVENTF_LEFTDOWN, {20, 20});
        mouse(MOUSEEVENTF_LEFTUP, release);
    };
    tap({20, 20});
    tap({20, 20});
    using testing::AnyOf;
    EXPECT_THAT(next(4), ElementsAre("down", "up", AnyOf("second", "down"), "up"));
    EXPECT_TRUE(edit->hasFocus());

    mouse(MOUSEEVENTF_LEFTDOWN, {150, 20});
    next(1);
    mouse(MOUSEEVENTF_LEFTUP, {150, 70});
    EXPECT_THAT(next(1), ElementsAre("outside"));

    onNextEvent = [&] { key->setEnabled(false); };
    tap({20, 20});
    EXPECT_THAT(next(2), ElementsAre("down", "outside"));

    key->setEnabled(true);
    onNextEvent = [&] { key.reset(); };
    tap({20, 20});
    EXPECT_TRUE(await([&] { return !key; }));
    EXPECT_EQ(GetCapture(), nullptr);
}

using Widgets = DesktopTest;

TEST_F(Widgets, AKeyThatAnotherProgramPostsIsPreviewed) {
    PostMessageW(hwnd(), WM_KEYDOWN, VK_F3, 0);
    EXPECT_THAT(next(1), ElementsAre("key 114/0"));
}

TEST_F(Widgets, TheWindowTakesTheKeyboardFromAWidgetThatLeaves) {
    const auto frame = shown(desktop.createCanvas(*window, *this));
    auto edit = shown(desktop.createEdit(*frame, EditKind::ComboBox, *this));
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [&] { frame->setVisible(false); }, [&] { frame->setEnabled(false); }, [&] { edit.reset(); }}) {
        frame->setVisible(true);
        frame->setEnabled(true);
        edit->focus();
        ASSERT_TRUE(frame->hasFocus());
        leave();
        EXPECT_EQ(GetFocus(), hwnd());
    }
}

TEST_F(Widgets, AComboBoxKeepsItsClosedHeightAndShowsTheChosenItem) {
    const auto combo = shown(desktop.createEdit(*window, EditKind::ComboBox, *this), {10, 10, 200, 34});
    combo->setText(L"Größe");
    combo->setItems({L"Eins", L"Zwei"});
    combo->setLook({.Size = 12}, kWindowBackground, kWindowText);
    EXPECT_EQ(combo->text(), L"Größe");

    combo->focus();
    RECT closed;
    GetWindowRect(GetParent(GetFocus()), &closed);
    EXPECT_EQ(closed.bottom - closed.top, 34);

    type({VK_DOWN});
    EXPECT_THAT(next(2), ElementsAre("key 40/0", "item 0"));
    EXPECT_EQ(combo->text(), L"Eins");
}

}  // namespace
}  // namespace quavface::win32
