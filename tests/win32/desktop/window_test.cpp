#include <fstream>

#include "platform/scope_exit.h"
#include "tests/win32/desktop/desktop_fixture.h"

namespace quavface::win32 {
namespace {

using Window = DesktopTest;

TEST_F(Window, AMenuBarShrinksTheClientAreaAndChangesOnlyWhenTheUserHasLeftIt) {
    const auto bar = [](int id) {
        return std::vector<MenuEntry>{
            {.id = 1, .caption = L"&File", .children = {{id, L"&Open", L"Ctrl+O"}}}};
    };
    const auto firstItem = [&] { return GetMenuItemID(GetSubMenu(GetMenu(hwnd()), 0), 0); };
    const auto bare = window->geometry();
    geometryChanges = 0;
    window->setMenu(bar(2));
    EXPECT_GE(geometryChanges, 1);
    EXPECT_LT(window->geometry().client.height, bare.client.height);

    const auto hook = window->hookMessages([&](const WindowMessage& message) {
        if (message.message != WM_INITMENUPOPUP) return true;
        window->setMenu(bar(3));
        type({VK_RETURN});
        return true;
    });
    type({VK_MENU, 'F'});
    EXPECT_THAT(next(2), ElementsAre("key 70/4", "menu 2"));
    EXPECT_TRUE(await([&] { return firstItem() == 3; }));

    window->setMenu({});
    EXPECT_EQ(window->geometry().client, bare.client);
}

TEST_F(Window, AHookFiltersMessagesAndMayBeDroppedFromInsideOrLate) {
    const LONG_PTR plain = GetWindowLongPtrW(hwnd(), GWLP_WNDPROC);
    Subscription hook;
    hook = window->hookMessages([&](const WindowMessage& message) {
        if (message.message == WM_DISPLAYCHANGE) hook.reset();
        return message.message != WM_CLOSE;
    });
    for (const UINT message : {WM_CLOSE, WM_DISPLAYCHANGE, WM_CLOSE}) SendMessageW(hwnd(), message, 0, 0);
    EXPECT_THAT(events, ElementsAre("display", "close"));
    EXPECT_EQ(GetWindowLongPtrW(hwnd(), GWLP_WNDPROC), plain);

    hook = window->hookMessages([](const WindowMessage&) { return true; });
    onNextEvent = [&] { window.reset(); };
    SendMessageW(hwnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(window);
}

TEST_F(Window, AfterAModalWindowTheFocusIsBackWhereItWas) {
    const auto edit = shown(desktop.createEdit(*window, EditKind::TextBox, *this));
    edit->focus();
    auto dialog = desktop.createWindow({.framed = false}, *this);
    dialog->setTaskbarButton(false);
    dialog->setBounds({200, 200, 100, 100});
    auto modal = dialog->beginModal();
    dialog->setVisible(true);
    EXPECT_FALSE(IsWindowEnabled(hwnd()));
    ASSERT_TRUE(await([&] { return dialog->hasFocus(); }));

    activations.clear();
    modal.reset();
    dialog.reset();
    EXPECT_TRUE(await([&] { return edit->hasFocus(); }));
    EXPECT_THAT(activations, testing::Contains(true));
}

TEST_F(Window, AStateGivenWhileHiddenWaitsForTheShow) {
    window->setVisible(false);
    window->setState(WindowState::Maximized);
    EXPECT_FALSE(IsWindowVisible(hwnd()));
    EXPECT_EQ(window->geometry().state, WindowState::Maximized);
    window->setVisible(true);
    EXPECT_TRUE(IsZoomed(hwnd()));
}

TEST_F(Window, AnotherProgramIsActivatedByTheStartOfItsTitle) {
    const auto edit = shown(desktop.createEdit(*window, EditKind::TextBox, *this));
    edit->focus();
    window->setTitle(L"Our own");
    EXPECT_EQ(faultOf([&] { desktop.activateByTitle(L"Our own"); }), 5);

    std::wstring command = L"notepad";
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION other{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &other));
    const ScopeExit end([&] {
        TerminateProcess(other.hProcess, 0);
        WaitForSingleObject(other.hProcess, INFINITE);
        CloseHandle(other.hProcess);
        CloseHandle(other.hThread);
    });
    const auto otherInFront = [&] {
        return GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == other.dwThreadId;
    };
    ASSERT_TRUE(await(otherInFront));
    WaitForInputIdle(other.hProcess, 20'000);
    SetWindowTextW(GetForegroundWindow(), L"Machine panel 7");

    activations.clear();
    ASSERT_TRUE(await([&] { return SetForegroundWindow(hwnd()) && !activations.empty(); }));
    EXPECT_FALSE(activations.front());
    EXPECT_TRUE(await([&] { return edit->hasFocus(); }));
    desktop.activateByTitle(L"machine panel");
    EXPECT_TRUE(await(otherInFront));
}

TEST_F(Window, PicturesAreLoadedStretchedAndIconsLeaveTheirBackground) {
    PicturePtr flag;
    onPaint = [&](Painter& painter, PixelSize size) {
        painter.fill({0, 0, size.width, size.height}, RGB(0, 255, 0));
        painter.drawPicture({0, 0, 32, 32}, *desktop.stockIcon(StockIcon::Exclamation));
        painter.drawPicture({40, 0, 40, 40}, *flag);
    };
    // Red over blue.
    for (const std::wstring name : {L"flag.bmp", L"flag.jpg", L"flag.gif", L"flag.ico"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        flag = desktop.loadPicture(PICTURES + name);
        EXPECT_EQ(flag->size(), (PixelSize{16, 16}));
        const auto canvas = shown(desktop.createCanvas(*window, *this), {0, 0, 100, 40});
        canvas->repaint(true);
        HWND surface = GetWindow(hwnd(), GW_CHILD);
        HDC dc = GetDC(surface);
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 255, 0));
        EXPECT_NE(GetPixel(dc, 16, 20), RGB(0, 255, 0));
        EXPECT_GT(GetRValue(GetPixel(dc, 75, 1)), 200);
        EXPECT_GT(GetBValue(GetPixel(dc, 75, 38)), 200);
        ReleaseDC(surface, dc);
    }
}

TEST_F(Window, WhatIsNoPictureIsRefused) {
    std::ofstream("flag.bmp") << "no picture at all";
    EXPECT_EQ(faultOf([&] { desktop.loadPicture(L"flag.bmp"); }), 481);
    DeleteFileW(L"flag.bmp");
    EXPECT_EQ(faultOf([&] { desktop.loadPicture(L"flag.bmp"); }), 53);
}

TEST_F(Window, IsAskedToCloseWhenWindowsReallyEnds) {
    for (const bool ends : {false, true}) SendMessageW(hwnd(), WM_ENDSESSION, ends, 0);
    EXPECT_THAT(events, ElementsAre("close"));
}

TEST_F(Window, ARepaintComesFromTheLoopAndSparesTheSiblingInFront) {
    Color color = RGB(255, 0, 0);
    int paints = 0;
    onPaint = [&](Painter& painter, PixelSize size) {
        ++paints;
        painter.fill({0, 0, size.width, size.height}, color);
    };
    const auto behind = shown(desktop.createCanvas(*window, *this), {0, 0, 100, 40});
    behind->repaint(true);
    auto inFront = shown(desktop.createCanvas(*window, *this), {50, 0, 100, 40});
    inFront->repaint(true);

    color = RGB(0, 0, 255);
    behind->repaint(true);
    HDC dc = GetDCEx(hwnd(), nullptr, DCX_CACHE);
    EXPECT_EQ(GetPixel(dc, 25, 20), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 75, 20), RGB(255, 0, 0));
    ReleaseDC(hwnd(), dc);

    inFront->repaint(false);
    inFront.reset();
    loop.processPending();
    paints = 0;
    behind->repaint(false);
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(await([&] { return paints > 0; }));
}

TEST_F(Window, AnEmbeddedWindowGetsKeysAfterItsContainerAndSurvivesItsEnd) {
    const auto inner =
        shown(desktop.createWindow({.embedIn = window->nativeHandle()}, *this), {5, 6, 300, 80});
    EXPECT_EQ(inner->geometry().bounds, (PixelRect{5, 6, 300, 80}));
    const auto edit = shown(desktop.createEdit(*inner, EditKind::TextBox, *this));
    edit->focus();
    type({VK_TAB});
    EXPECT_THAT(next(3), ElementsAre("key 9/0", "key 9/0", "tab"));

    window.reset();
    EXPECT_EQ(edit->text(), L"");
    EXPECT_FALSE(inner->hasFocus());
}

TEST_F(Window, FontsAreFoundInAnyCase) {
    EXPECT_TRUE(desktop.hasFont(L"aRIAL") || desktop.hasFont(L"lIBERATION sANS"));
    EXPECT_FALSE(desktop.hasFont(L"No Such Font"));
    EXPECT_FALSE(desktop.hasFont(L""));
}

}  // namespace
}  // namespace quavface::win32
