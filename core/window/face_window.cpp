/*
 * Runs a window from opening to unload and drives the face with a timer. `FaceOpen` stores the
 * face, creates the timers, registers the window as a module, builds it and shows it. The shutdown
 * event, a close request and a manual exit all end in `FaceClose`, which takes this down in a
 * fixed order.
 */
#include "core/window/face_window.h"

#include <utility>

#include "core/support/mod_version.h"
#include "core/support/process_state.h"
#include "core/support/system_functions.h"
#include "core/support/window_hook.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace quavface {
namespace {

/// Lets the window come up before the application hears of it.
constexpr std::int32_t kFirstTickMs = 2000;
constexpr std::int32_t kMasterTickMs = 10;

}  // namespace

FaceWindow::FaceWindow(const WindowTraits& traits)
    : Form({.framed = traits.framed}), traits_(traits), MasterTimer(L"FaceMaster", kFirstTickMs) {
    if (traits_.logsInitialize) trace(L".Form_Initialize() ");
    MasterTimer.OnTimer = [this] { MasterTimer_OnTimer(); };
    // Whatever is chosen here, `Form_Load` switches the timer on; a tick that comes before
    // `FaceOpen` finds no face and does nothing.
    MasterTimer.SetEnabled(!traits_.masterTimerWaitsForLoad);
    process().FirstLayoutPending = true;
    process().FontBaseRefreshPending = true;
}

void FaceWindow::Form_Load() {
    MasterTimer.SetEnabled(true);
    trap(5, L".Form_Load() ").step([&] {
        if (!traits_.bannerStyle.empty()) modVersion::logStartBanner(join(L" Style=", traits_.bannerStyle));
        trace(L".Form_Load() ");
        load();
        if (traits_.inTaskbar) FaceTools::ShowInTaskbar(*this, true);
    });
}

std::int32_t FaceWindow::FaceOpen(const std::shared_ptr<Face>& face, const std::wstring& AppWindowTitle) {
    // Keeps the window alive until this method returns, even if it is closed during the show.
    const auto self = share(this);
    const auto opening = trap(2, L".MainForm_FaceOpen() ");
    trace(opening.procedure);
    m_Face = share(&require(face));
    // This loads the window. Without one there is nothing to go on with, and the failure is the face's.
    SetCaption(AppWindowTitle);

    createTimers(*face);
    ShutdownTimer.create(*face, *this, L"ShutdownTimer", 300, [this] { ShutdownTimer_OnTimer(); });
    face->ModuleRegister(self);
    build(opening);
    // For a modal window this returns only after it has closed.
    opening.step([&] { Show(traits_.modal); });
    return 0;
}

std::int32_t FaceWindow::FaceClose() {
    const auto self = share(this);
    const auto closing = trap(3, L".MainForm_FaceClose() ");
    trace(closing.procedure);
    const auto start = platform().clock->tickCount();

    // Animates the progress bar in frame 0, which is shown next, while the close runs.
    ShutdownTimer.SetEnabled(true);
    closing.step([&] { fraMaskWindow(0).SetVisible(true); });
    closing.step([&] { releaseResources(); });
    // Kept past the unload, to tell the face that no answer can come any more.
    const auto face = m_Face;
    // Has to come before the reset, after which `face()` raises an `Error`.
    if (face) face->releaseReceivers();
    // Reset before the unload: the nested `FaceClose` then finds no face, so the receivers are
    // released and `windowUnloaded` is called only once.
    m_Face.reset();
    MasterTimer.SetEnabled(false);
    closing.step([&] { Unload(); });
    if (face) face->windowUnloaded();
    ShutdownTimer.release();

    trace(L".MainForm_FaceClose():  Benötigte Zeit-> ",
          SystemFunctions::TickDiff(start, platform().clock->tickCount()), L" mSek.");
    return 0;
}

void FaceWindow::EventCatch(const EventPtr& e) {
    if (e->Id() == eFaceShutdown) FaceClose();
}

void FaceWindow::Form_QueryUnload(int UnloadMode) {
    trace(L".Form_QueryUnload(", traits_.logsHandlerArguments ? join(L"0, ", UnloadMode) : L"", L") ");
    FaceClose();
}

void FaceWindow::exitByHand(const wchar_t* procedure) {
    if (traits_.logsManualExit) {
        LogError(traits_.module, 9990, traits_.name, procedure, L"Anwendung wird händisch beendet.");
    }
    FaceClose();
}

void FaceWindow::MasterTimer_OnTimer() {
    // The local hold keeps the face alive through the tick, since a handler may close the window
    // and reset `m_Face`.
    const auto face = m_Face;
    if (!face) return;
    const auto self = share(this);
    // The interval itself marks the first tick: 2000 > 10 sends `eFaceStartup` once, and from then
    // on it is 10. It is lowered before the send, so a tick during the send can't repeat it.
    if (MasterTimer.Interval() > kMasterTickMs) {
        MasterTimer.SetInterval(kMasterTickMs);
        face->EventSend(eFaceStartup, TypeName());
    }
    face->MasterTick();
}

void FaceWindow::ShutdownTimer_OnTimer() {
    const double value = ShutdownProgressBar->Value();
    // Starts over when full: after `kMax` the next value is 0 + 5.
    ShutdownProgressBar->SetValue((value >= forms::ProgressBar::kMax ? 0 : value) + 5);
}

}  // namespace quavface
