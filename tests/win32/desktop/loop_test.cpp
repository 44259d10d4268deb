#include <new>

#include "platform/win32/desktop/native_window.h"
#include "tests/win32/desktop/desktop_fixture.h"
#include "tests/win32/desktop/failing_allocations.h"

namespace quavface::win32 {
namespace {

using Loop = DesktopTest;

/// The message-only windows of ours on this thread.
std::vector<HWND> ourMessageWindows() {
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
        if (NativeWindow::from(window)) windows.push_back(window);
    }
    return windows;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

TEST_F(Loop, ATimerTicksInAClientsLoopNestedInItsOwnTickAndMayDropItself) {
    runLoopOnce = runClientLoopOnce;
    int ticks = 0;
    Subscription timer;
    timer = loop.startTimer(10, [&] {
        if (++ticks == 1) await([&] { return !timer; });
        timer.reset();
        throw Error(Fault::InvalidCall);
    });
    ASSERT_TRUE(await([&] { return !timer; }));

    int later = 0;
    const auto other = loop.startTimer(10, [&] { ++later; });
    ASSERT_TRUE(await([&] { return later >= 3; }));
    EXPECT_EQ(ticks, 2);
}

TEST_F(Loop, ProcessPendingEndsThoughATimerIsAlwaysDue) {
    int ticks = 0;
    const auto timer = loop.startTimer(10, [&] {
        if (++ticks < 20) Sleep(40);
    });
    while (ticks == 0) loop.processPending();
    EXPECT_EQ(ticks, 1);
}

TEST_F(Loop, TheRequestToQuitStaysForTheLoopsFurtherOut) {
    PostQuitMessage(7);
    loop.processPending();
    while (loop.waitAndDispatch(std::nullopt)) {
    }
    while (loop.waitAndDispatch(1000)) {
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
    EXPECT_EQ(message.wParam, 7U);
}

// The timers, the large paint buffer's timer and the repaint queue.
TEST_F(Loop, TheMessageOnlyWindowsHaveNoDeviceContextOfTheirOwn) {
    const auto timer = loop.startTimer(1000, [] {});
    const auto windows = ourMessageWindows();
    EXPECT_EQ(windows.size(), 3U);
    for (HWND window : windows) {
        EXPECT_FALSE(GetClassLongPtrW(window, GCL_STYLE) & CS_OWNDC)
            << testing::PrintToString(classOf(window));
    }
    EXPECT_TRUE(GetClassLongPtrW(hwnd(), GCL_STYLE) & CS_OWNDC);
}

TEST_F(Loop, ATimerWhoseHandlerCannotBeStoredIsNotSet) {
    loop.startTimer(10, [] {}).reset();
    const auto windows = ourMessageWindows();
    const auto timers = std::ranges::find(windows, L"quavface.Timers", classOf);
    ASSERT_NE(timers, windows.end());
    {
        const FailingAllocations failing;
        EXPECT_THROW((void)loop.startTimer(10, [] {}), std::bad_alloc);
    }
    Sleep(50);
    MSG tick;
    EXPECT_FALSE(PeekMessageW(&tick, *timers, WM_TIMER, WM_TIMER, PM_NOREMOVE));
}

TEST(Unloading, NoWindowClassOutlivesItsOwner) {
    HINSTANCE module = GetModuleHandleW(nullptr);
    Subscription lateTimer;
    {
        Win32Loop loop(module);
        lateTimer = loop.startTimer(10, [] {});
    }
    for (const wchar_t* name :
         {L"quavface.Timers", L"quavface.Window", L"quavface.Widget", L"quavface.Messages"}) {
        WNDCLASSW description;
        EXPECT_FALSE(GetClassInfoW(module, name, &description));
    }
}

}  // namespace
}  // namespace quavface::win32
