#include "platform/win32/desktop/one_shot_timer.h"

namespace quavface::win32 {
namespace {

constexpr UINT_PTR kTimer = 1;

}  // namespace

bool OneShotTimer::arm(UINT delayMs) {
    // The same id again starts the period anew.
    return SetTimer(handle(), kTimer, delayMs, nullptr) != 0;
}

std::optional<LRESULT> OneShotTimer::onMessage(UINT message, WPARAM, LPARAM) {
    if (message != WM_TIMER) return std::nullopt;
    KillTimer(handle(), kTimer);
    due_();
    return 0;
}

}  // namespace quavface::win32
