/*
 * Checks the support services that act on a window from outside: the dialog row, the info box, the
 * hook for display changes and the taskbar button. The services log a failure instead of throwing
 * it, so the tests compare the error lines and then look for what must have stayed unchanged. The
 * hook stands between the desktop and the form: it stores the screen size, asks the form to lay
 * itself out, and then passes the message on. It works from SinkCreate until SinkDestroy.
 */
#include "core/support/dialog_row.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "core/support/window_hook.h"
#include "forms/button.h"
#include "forms/sys_info.h"
#include "tests/forms/form_fixture.h"

namespace quavface::forms {
namespace {

using testing::Contains;
using testing::StartsWith;
using WindowServicesTest = FormFixture;

/// Lays itself out again by name, as the one face window that is hooked does.
class ResizingForm final : public ProbeForm, public ResizeByName {
public:
    // Runs the hook without noting an event. A plain ProbeForm has no such method, which the test
    // of a missing layout makes use of.
    void invokeResize() override { onResize(); }
};

TEST_F(WindowServicesTest, TheDialogRowTakesTheColoursOfItsMode) {
    const auto row = put<Label>(L"DialogRow", {});
    put<Button>(L"KeyExit", {})->SetBackColor(0xC0C0C0);
    // Colours have red in the lowest byte, so 0x0000FF is red and 0x00FFFF yellow. Modes 7 and 0
    // show 0xC0C0C0, the colour given to KeyExit.
    const struct {
        int mode;
        Color back;
        Color fore;
    } steps[] = {{2, 0x00FF00, 0}, {3, 0x0000FF, 0xFFFFFF}, {1, 0x0000FF, 0xFFFFFF},
                 {7, 0xC0C0C0, 0}, {4, 0x00FFFF, 0},        {0, 0xC0C0C0, 0}};
    for (const auto& [mode, back, fore] : steps) {
        FaceTools::Glob_Meldezeile(join(mode), mode, *row);
        EXPECT_EQ(std::tuple(row->Caption(), row->BackColor(), row->ForeColor()),
                  std::tuple(join(mode), back, fore));
    }

    // While DialogPermanent is set, a message is dropped without a log line.
    process().DialogPermanent = true;
    FaceTools::Glob_Meldezeile(L"ignored", 3, *row);
    process().DialogPermanent = false;
    // Mode 0 needs KeyExit. Without it the call fails before the caption is written, so the row
    // still shows the 0 of the last step.
    form->Controls().Remove(L"KeyExit");
    FaceTools::Glob_Meldezeile(L"failing", 0, *row);
    EXPECT_EQ(row->Caption(), L"0");
    EXPECT_THAT(errorLines(), ElementsAre(StartsWith(L"M:0017 E:0005 FaceTools.Glob_Meldezeile()Control")));
}

TEST_F(WindowServicesTest, TheInfoBoxShowsItsLabelOrAPictureInItsPlace) {
    const auto label = put<Label>(L"lblInfo", {6900, 6420, 290, 290});
    const auto image = put<Image>(L"ImgInfo", {});
    const auto write = [&](const wchar_t* text, const wchar_t* file, const Variant& color) {
        FaceTools::Glob_InfoBox(text, file, color, *label, *image);
        return std::pair(label->Visible(), image->Visible());
    };
    machine.files.put(L"C:\\ok.bmp", "");

    EXPECT_EQ(write(L"A", L"C:\\ok.bmp", static_cast<std::int32_t>(kHighlight)), std::pair(false, true));
    // The image had empty bounds, so it must have taken over the label's place.
    EXPECT_EQ(image->Bounds(), label->Bounds());
    EXPECT_TRUE(process().InfoBoxShown);
    EXPECT_EQ(write(L"", L"", L""), std::pair(false, false));
    // No colour is given, and the label has the highlight colour that the first call passed.
    EXPECT_EQ(write(L"B", L"", {}), std::pair(true, false));
    EXPECT_EQ(label->BackColor(), kHighlight);
    EXPECT_THAT(errorLines(), IsEmpty());

    // A picture that cannot be loaded is logged, but text and colour still apply, and the colour
    // may be a number written as text.
    EXPECT_EQ(write(L"C", L"C:\\missing.bmp", L"255"), std::pair(true, false));
    // A colour that is no number, or a negative one, fails before anything is written: the label
    // keeps C and 255.
    write(L"D", L"", L"red");
    write(L"E", L"", -1);
    EXPECT_EQ(label->Caption(), L"C");
    EXPECT_EQ(label->BackColor(), 255U);
    const auto failure = StartsWith(L"M:0017 E:0011 FaceTools.Glob_InfoBox()");
    EXPECT_THAT(errorLines(), ElementsAre(failure, failure, failure));
}

TEST_F(WindowServicesTest, TheHookFollowsDisplayChangesUntilItIsDestroyed) {
    form = std::make_shared<ResizingForm>();
    int layouts = 0;
    int passedOn = 0;
    form->Controls().add<SysInfo>(L"SysInfo", nullptr)->DisplayChanged = [&] { ++passedOn; };
    form->onResize = [&] { ++layouts; };
    SystemLog::LogInfoSetModuleId(L"7507");
    // Destroying a hook that does not exist must do no harm and log no error.
    SystemFunctions::SinkDestroy();
    SystemFunctions::SinkCreate(*form);
    machine.desktop.setScreen(1280, 1024);
    EXPECT_EQ(std::pair(process().ScreenWidthPx, process().ScreenHeightPx), std::pair(1280, 1024));
    EXPECT_THAT(logLines(),
                Contains(L"M:7507        SystemFunctionsWindowProc() : WM_DISPLAYCHANGE Width=1280 "
                         L"Height=1024 BitsPerPixel=32"));

    SystemFunctions::SinkDestroy();
    machine.desktop.setScreen(800, 600);
    EXPECT_EQ(process().ScreenWidthPx, 1280);
    // Layouts ran once at SinkCreate and once for the first change. The form's own listener heard
    // both changes, one through the hook and one without it.
    EXPECT_EQ(std::pair(layouts, passedOn), std::pair(2, 2));
    EXPECT_THAT(errorLines(), IsEmpty());
}

TEST_F(WindowServicesTest, AFailingOrMissingLayoutIsLoggedAndKeepsTheMessageFromTheWindow) {
    const auto expectLogged = [&](const std::shared_ptr<ProbeForm>& hooked, const std::wstring& failure) {
        bool passedOn = false;
        hooked->Controls().add<SysInfo>(L"SysInfo", nullptr)->DisplayChanged = [&] { passedOn = true; };
        hooked->onResize = [] { throw Error(6, L"Overflow"); };
        // The log has to be empty before SinkCreate, which already asks for a layout and so writes
        // the first of the two errors.
        clearLog();
        SystemFunctions::SinkCreate(*hooked);
        machine.desktop.setScreen(800, 600);
        SystemFunctions::SinkDestroy();
        // After a failed layout the hook keeps the message to itself.
        EXPECT_FALSE(passedOn);
        EXPECT_THAT(errorLines(), ElementsAre(L"M:7507 E:0001 SystemFunctions.SinkCreate(FORM) " + failure,
                                              join(L"M:7507 E:0003 SystemFunctions.WindowProc(",
                                                   hooked->hWnd(), L", 126, 32, 39322400) ", failure)));
        // The listener refers to the local passedOn, so the form must go before this function
        // ends. The other screen size makes 800x600 a change again in the next round.
        hooked->Unload();
        machine.desktop.setScreen(1024, 768);
    };
    expectLogged(std::make_shared<ResizingForm>(), L"Overflow(6)");
    // This form cannot be laid out by name, so the expected failure is 438 and not the Overflow
    // from its handler.
    expectLogged(form, L"Object doesn't support this property or method(438)");
}

TEST_F(WindowServicesTest, ATaskbarButtonDoesNotShowAHiddenWindow) {
    FaceTools::ShowInTaskbar(*form, true);
    EXPECT_TRUE(window().taskbarButton);
    EXPECT_FALSE(window().visible);
    // Setting the button needs a window and so loads the form, but Resize and Activate belong to
    // showing and must not appear.
    EXPECT_THAT(form->takeEvents(), ElementsAre(L"Load"));
}

}  // namespace
}  // namespace quavface::forms
