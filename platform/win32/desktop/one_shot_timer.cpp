#include "platform/win32/desktop/one_shot_timer.h"

namespace quavface::win32 {
namespace {

constexpr UINT_PTR kTimer = 1;

}  // namespace

// Windows' timer is set only when none runs, and at its tick looks whether it was put off meanwhile: arming
// is then no more than reading the clock, where setting the timer asks the window server each time.
bool OneShotTimer::arm(UINT delayMs) {
    dueAt_ = GetTickCount64() + delayMs;
    if (!running_) running_ = SetTimer(handle(), kTimer, delayMs, nullptr) != 0;
    return running_;
}

std::optional<LRESULT> OneShotTimer::onMessage(UINT message, WPARAM, LPARAM) {
    if (message != WM_TIMER) return std::nullopt;
    const ULONGLONG now = GetTickCount64();
    // The same id again starts the period anew.
    if (now < dueAt_ && SetTimer(handle(), kTimer, static_cast<UINT>(dueAt_ - now), nullptr)) return 0;
    KillTimer(handle(), kTimer);
    running_ = false;
    due_();
    return 0;
}

}  // namespace quavface::win32
