#include "tests/win32/desktop/desktop_fixture.h"

namespace quavface::win32 {
namespace {

using Loop = DesktopTest;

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

TEST(Unloading, NoWindowClassOutlivesItsOwner) {
    HINSTANCE module = GetModuleHandleW(nullptr);
    Subscription lateTimer;
    {
        Win32Loop loop(module);
        lateTimer = loop.startTimer(10, [] {});
    }
    for (const wchar_t* name : {L"quavface.Timers", L"quavface.Window", L"quavface.Widget"}) {
        WNDCLASSW description;
        EXPECT_FALSE(GetClassInfoW(module, name, &description));
    }
}

}  // namespace
}  // namespace quavface::win32
