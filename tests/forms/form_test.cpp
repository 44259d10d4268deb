/*
 * Drives forms through their life on the headless desktop: loading, showing, resizing, closing and
 * use after unloading, then a display listener and a timer. The tests cause each step from code or
 * from the virtual window and compare the noted events, whose order is part of what they check.
 * Delays run on the machine's own clock, so ticks can be compared exactly.
 */
#include "forms/button.h"
#include "forms/sys_info.h"
#include "forms/text_box.h"
#include "forms/timer.h"
#include "tests/forms/form_fixture.h"

namespace quavface::forms {
namespace {

using FormTest = FormFixture;

TEST_F(FormTest, LoadsAtFirstTouchAndRaisesResizeThenActivateAtFirstShow) {
    EXPECT_THAT(machine.desktop.windows(), IsEmpty());
    form->SetCaption(L"Lathe");
    EXPECT_THAT(form->takeEvents(), ElementsAre(L"Load"));
    // The outer size is 9600x7200, so the client area is 120 twips narrower and 405 lower. Asking
    // for it raises no Resize; that waits for the first show.
    EXPECT_EQ(form->ScaleWidth(), 9480);
    EXPECT_EQ(form->ScaleHeight(), 6795);
    EXPECT_EQ(activeFormName(), L"");

    form->Show();
    EXPECT_THAT(form->takeEvents(), ElementsAre(L"Resize 9600x7200", L"Activate"));
    EXPECT_EQ(window().title, L"Lathe");
    EXPECT_EQ(activeFormName(), L"Probe");

    window().activate(false);
    EXPECT_THAT(form->takeEvents(), IsEmpty());
    window().activate(true);
    EXPECT_THAT(form->takeEvents(), ElementsAre(L"Activate"));
}

TEST_F(FormTest, ResizeNestsAndAMinimumSizeHoldsBetweenPixels) {
    machine.desktop.scale.x = 14;  // 9600 twips are 685.7 pixels
    form->onResize = [&] {
        // 9601 / 14 is 685.8 pixels, so the window cannot match it exactly. The form has to report
        // the 9601 it was given: 685 pixels read back would be 9590, still below the minimum, and
        // the handler would ask again.
        if (form->Width() < 9601) form->SetWidth(9601);
    };
    form->Load();
    window().resize(500, 600);
    // Only the horizontal scale was changed: 500 * 14 = 7000, but 600 * 15 = 9000. The second
    // Resize is raised inside the first.
    EXPECT_THAT(form->takeEvents(), ElementsAre(L"Load", L"Resize 7000x9000", L"Resize 9601x9000"));
    form->SetLeft(300);
    EXPECT_THAT(form->takeEvents(), IsEmpty());
}

TEST_F(FormTest, RefusesToMoveUnlessNormalAndComesBackAsItWas) {
    form->Show();
    for (const auto state : {WindowState::Minimized, WindowState::Maximized}) {
        window().setState(state);
        EXPECT_EQ(form->WindowState(), state);
        EXPECT_EQ(faultOf([&] { form->Move({0, 0, 3000, 3000}); }), Fault::CannotMove);
        form->SetWindowState(WindowState::Normal);
        // The refused move must leave no trace in the bounds that the form returns to.
        EXPECT_EQ(form->Bounds(), (Rect{0, 0, 9600, 7200}));
    }
}

TEST_F(FormTest, EveryWayOfClosingEndsAModalShowWithOneRequest) {
    const auto other = std::make_shared<ProbeForm>();
    other->Show();
    // The actions capture form by reference, so each one closes the form of its own round.
    const std::pair<int, std::function<void()>> ways[] = {
        {kUnloadByUser, [&] { window().requestClose(); }},
        {kUnloadByCode, [&] { form->Unload(); }},
        {kUnloadByQuit, [&] { machine.loop.requestQuit(); }},
    };
    for (const auto& [mode, close] : ways) {
        form = std::make_shared<ProbeForm>();
        form->onUnload = [&] { form->Unload(); };
        // Both posts come before the modal Show, which returns only after the close. At 10 the
        // other window must be locked; at 20 the form is closed.
        machine.loop.post([&] { EXPECT_FALSE(user::windowOf(*other).enabled); }, 10);
        machine.loop.post(close, 20);
        other->takeEvents();
        form->Show(true);
        // Neither this call on a closed form nor the one inside onUnload may raise a second
        // QueryUnload.
        form->Unload();
        EXPECT_THAT(form->takeEvents(),
                    ElementsAre(L"Load", L"Resize 9600x7200", L"Activate", join(L"QueryUnload ", mode)));
        EXPECT_THAT(other->takeEvents(), ElementsAre(L"Activate"));
        EXPECT_EQ(machine.desktop.windows().size(), 1U);
    }
}

TEST_F(FormTest, AFormThatUnloadsInItsFirstResizeIsNeverActivated) {
    form->onResize = [&] { form->Unload(); };
    // A modal Show must notice that its form is already gone, or it would wait for a close that
    // can no longer come.
    form->Show(true);
    EXPECT_THAT(form->takeEvents(), ElementsAre(L"Load", L"Resize 9600x7200", L"QueryUnload 1"));
    EXPECT_EQ(activeFormName(), L"");
}

TEST_F(FormTest, AnUnloadedFormAndItsControlsStayHarmless) {
    const auto field = put<TextBox>(L"Field", {0, 0, 900, 300});
    form->Show();
    field->SetText(L"kept");
    form->onUnload = [] { throw Error(Fault::Overflow); };
    // The handler's fault reaches the caller, yet the unloading is completed, as the checks below
    // show.
    EXPECT_EQ(faultOf([&] { form->Unload(); }), Fault::Overflow);

    form->SetCaption(L"late");
    form->Move({0, 0, 100, 100});
    // Even a modal Show returns at once here and brings no window back.
    form->Show(true);
    field->Move({1, 2, 3, 4});
    field->Refresh();
    EXPECT_EQ(field->Text(), L"kept");
    EXPECT_EQ(form->Controls().Count(), 0);
    EXPECT_EQ(faultOf([&] { form->Controls().add<Button>(L"Late", nullptr); }), Fault::InvalidCall);
    EXPECT_THAT(machine.desktop.windows(), IsEmpty());
    EXPECT_EQ(activeFormName(), L"");
}

TEST_F(FormTest, AHandlerMayUnloadAndDropItsOwnForm) {
    const std::weak_ptr<Form> watched = form;
    Button& exit = *put<Button>(L"Exit", {0, 0, 600, 300});
    exit.Click = [&] {
        // This gives up the test's last reference while the click is still running, so whoever
        // raised the click must hold the form until the handler returns.
        std::exchange(form, nullptr)->Unload();
        // The handler replaces itself and then goes on reading its captures, so the running
        // function must outlive this assignment.
        exit.Click = nullptr;
        EXPECT_FALSE(watched.expired());
        EXPECT_EQ(exit.Name(), L"Exit");
    };
    form->Show();
    user::click(exit);
    EXPECT_TRUE(watched.expired());
}

TEST_F(FormTest, SysInfoReportsADisplayChange) {
    const auto info = form->Controls().add<SysInfo>(L"SysInfo", nullptr);
    Twips width = 0;
    info->DisplayChanged = [&] { width = info->WorkAreaWidth(); };
    machine.desktop.setScreen(1280, 1024);
    // 1280 pixels at 15 twips each.
    EXPECT_EQ(width, 19200);
}

TEST_F(FormTest, ATimerMayChangeItsIntervalAndDestroyItself) {
    auto timer = std::make_unique<Timer>(L"Master", 2000);
    std::vector<std::int64_t> ticks;
    const auto start = machine.clock.elapsed();
    timer->OnTimer = [&] {
        timer->SetInterval(10);
        // The third tick destroys the timer and still writes its entry, so the captures have to
        // survive the timer. The new interval counts from the tick that set it: 2000, then 2010
        // and 2020, and silence up to 5000.
        if (ticks.size() == 2) timer.reset();
        ticks.push_back(machine.clock.elapsed() - start);
    };
    timer->SetEnabled(true);
    machine.loop.runFor(5000);
    EXPECT_THAT(ticks, ElementsAre(2000, 2010, 2020));
}

}  // namespace
}  // namespace quavface::forms
