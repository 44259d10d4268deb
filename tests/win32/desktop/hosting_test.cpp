/*
 * Hosts real ActiveX controls and a test control in the fixture's window, and checks size, focus,
 * the path of keys and what remains after removal. Tests reach the control behind a widget through
 * `controlOf`, then compare reference counts once the widget is gone.
 */
#include <ocidl.h>

#include "tests/win32/desktop/desktop_fixture.h"
#include "tests/win32/test_control.h"

namespace quavface::win32 {
namespace {

class Hosting : public DesktopTest {
protected:
    static ComPtr<IUnknown> controlOf(const HostedWidget& hosted) {
        return dynamic_cast<Adopted&>(*hosted.object()).control;
    }

    static HWND windowOf(const HostedWidget& hosted) {
        HWND control = nullptr;
        query<IOleInPlaceObject>(controlOf(hosted).get())->GetWindow(&control);
        return control;
    }

    /// Drops a reference, and tells how many are left.
    template <class T>
    static ULONG release(ComPtr<T>& object) {
        // `detach` gives up ownership without releasing, so this is the only Release and its
        // result is the true remainder.
        return object.detach()->Release();
    }
};

TEST_F(Hosting, AControlIsSizedFocusedAndReleased) {
    auto hosted = shown(desktop.createHosted(*window, L"Shell.Explorer"), {10, 10, 320, 200});
    EXPECT_GT(hosted->extent().width, 0);
    HWND inner = windowOf(*hosted);
    RECT area;
    GetClientRect(inner, &area);
    EXPECT_EQ((PixelSize{area.right, area.bottom}), (PixelSize{320, 200}));

    hosted->focus();
    EXPECT_TRUE(hosted->hasFocus());
    // From here a plain loop pumps the messages, so the preview and the tab event must come
    // without help from the library's own loop.
    runLoopOnce = runClientLoopOnce;
    type({VK_F10});
    type({VK_TAB});
    EXPECT_THAT(next(3), ElementsAre("key 121/0", "key 9/0", "tab"));

    // The control and its site are held past the reset, so that the counts can show that nobody
    // else kept a reference.
    auto control = controlOf(*hosted);
    ComPtr<IOleClientSite> site;
    query<IOleObject>(control.get())->GetClientSite(site.put());
    VARIANT userMode{};
    query<IDispatch>(site.get())
        ->Invoke(-709, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, &userMode, nullptr, nullptr);
    EXPECT_EQ(userMode.boolVal, VARIANT_TRUE);

    hosted.reset();
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_EQ(GetFocus(), hwnd());
    EXPECT_EQ(release(control), 0U);
    // A control may still call its site after the widget is gone, so the site must answer without
    // touching it.
    EXPECT_EQ(query<IOleInPlaceSite>(site.get())->OnPosRectChange(&area), S_OK);
    EXPECT_EQ(release(site), 0U);
}

TEST_F(Hosting, AControlOutlivesItsRemovalFromInsideItsOwnWindowProcedure) {
    // Static because a TIMERPROC is a plain function pointer, and its lambda can capture nothing.
    static std::unique_ptr<HostedWidget> hosted;
    hosted = shown(desktop.createHosted(*window, L"Shell.Explorer"));
    const TIMERPROC removeIt = [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
        auto control = controlOf(*hosted);
        hosted.reset();
        // Something must still hold the control here, as the callback runs while a message for its
        // window is being dispatched.
        EXPECT_GT(release(control), 0U);
    };
    SetTimer(windowOf(*hosted), 1, 0, removeIt);
    EXPECT_TRUE(await([] { return !hosted; }));
}

TEST_F(Hosting, AControlTakesKeysAndCharactersAfterThePreviewInAnybodysLoop) {
    const auto control = makeCom<TestControl<>>();
    control->offer();
    const auto hosted = shown(desktop.createHosted(*window, kTestControl));
    control->withdraw();
    hosted->focus();
    EXPECT_FALSE(IsWindowUnicode(control->window));

    // Tab is claimed on key down, but Alt+N only as WM_SYSCHAR, which exists only once the key
    // down has been translated.
    control->takesKey = [&](const MSG& key) {
        const bool takes = (key.message == WM_KEYDOWN && key.wParam == VK_TAB) ||
                           (key.message == WM_SYSCHAR && key.wParam == 'n');
        if (takes) note("taken");
        return takes;
    };
    control->onMessage = [&](UINT message, WPARAM character) {
        if (message == WM_CHAR || message == WM_SYSCHAR) note({static_cast<char>(character)});
    };
    // The list copies `runLoopOnce` before the body replaces it, so the library's loop goes first
    // and the plain one second.
    for (const std::function<void()>& pass : {runLoopOnce, std::function(runClientLoopOnce)}) {
        runLoopOnce = pass;
        type({VK_TAB});
        type({VK_MENU, 'N'});
        type({'A'});
        // Each key gives two events, the preview first. A claimed key yields "taken" and no
        // character; A is not claimed and arrives as "a".
        EXPECT_THAT(next(6), ElementsAre("key 9/0", "taken", "key 78/4", "taken", "key 65/0", "a"));
    }
}

TEST_F(Hosting, TwoControlsTakeTurnsAtTheKeyboard) {
    const auto browser = shown(desktop.createHosted(*window, L"Shell.Explorer"));
    auto player = shown(desktop.createHosted(*window, L"WMPlayer.OCX"));
    // Each control gets the focus twice, so it must also win it back from the other.
    for (HostedWidget* hosted : {browser.get(), player.get(), browser.get(), player.get()}) {
        hosted->focus();
        EXPECT_TRUE(hosted->hasFocus());
    }
    auto control = controlOf(*player);
    player.reset();
    EXPECT_EQ(release(control), 0U);
    browser->focus();
    EXPECT_TRUE(browser->hasFocus());
}

TEST_F(Hosting, WhatIsNoControlIsRefusedAndLeavesNothing) {
    for (const wchar_t* progId : {L"No.Such.Control", L"Scripting.Dictionary", L""}) {
        EXPECT_EQ(faultOf([&] { desktop.createHosted(*window, progId); }), 429);
    }
    // Scripting.Dictionary can be created but is no control, so a refusal must also clear away
    // whatever window was made for it.
    EXPECT_EQ(GetWindow(hwnd(), GW_CHILD), nullptr);
}

}  // namespace
}  // namespace quavface::win32
