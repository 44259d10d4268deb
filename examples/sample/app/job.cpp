/*
 * Plays a job as a count from 0 to 100 percent, driven by a face timer. Events start, stop, rename
 * or reset it, ticks move it on, and each change ends in `announce`, which sets the progress bar
 * and sends the new state.
 */
#include "app/job.h"

#include "common/ids.h"

namespace sample {
namespace {

// A whole job takes 100 ticks of 60 ms, about six seconds.
constexpr long kMillisecondsPerPercent = 60;

}  // namespace

void Job::onInit(const Tags&) {
    check(ui().face()->TimerNew(&timer_));
    check(timer_->put_TimerName(Bstr(L"Machining")));
    check(timer_->put_Interval(kMillisecondsPerPercent));
    connection_.emplace(timer_.Get(), __uuidof(__SystemTimer), [this](auto&&...) { advance(); });
}

void Job::onEvent(long id, const Tags&) {
    switch (id) {
    case kStartJob: return run(true);
    case kStopJob: return run(false);
    case kRenameJob: return rename();
    case kResetJob: return reset();
    }
}

void Job::onFree() {
    // The handler captures `this`, so it is cut off before the timer goes.
    connection_.reset();
    check(ui().face()->TimerDelete(timer_.GetAddressOf()));
    check(std::exchange(timer_, nullptr)->Free());
}

void Job::run(bool running) {
    // A start at 100 percent does not run: it disables the timer and reports the job as finished.
    running_ = running && percent_ < 100;
    check(timer_->put_Enabled(running_ ? VARIANT_TRUE : VARIANT_FALSE));
    if (running_) {
        ui().writeDialog(kJobRunningText);
    } else if (percent_ < 100) {
        ui().writeDialog(kJobStoppedText, DialogMode::Warning);
    } else {
        ui().writeDialog(kJobFinishedText, DialogMode::Good);
    }
    announce();
}

void Job::advance() {
    // The tick from 99 to 100 goes to `run`, which announces it, so a tick is announced once.
    if (++percent_ < 100) return announce();
    run(false);
}

void Job::rename() {
    const std::wstring name = ui().askForText(kShowJob, kJobNamePrompt);
    // Also the way out if the face closed during the wait, when `ui()` may be gone.
    if (name.empty()) return;
    name_ = name;
    announce();
}

void Job::reset() {
    if (ui().ask(kShowJob, kResetQuestion, kYesNo + kQuestion) != Answer::Yes) return;
    percent_ = 0;
    ui().writeDialog(kWelcomeText);
    announce();
}

void Job::announce() {
    check(ui().face()->WriteProgressBar(&percent_));
    ui().send(kJobChanged, state());
}

}  // namespace sample
