#include "platform/win32/desktop/win32_loop.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/error.h"
#include "platform/win32/desktop/keyboard.h"
#include "platform/win32/desktop/native_window.h"
#include "platform/win32/desktop/occupant_guard.h"

namespace quavface::win32 {
namespace {

class TimerWindow final : public NativeWindow {
public:
    explicit TimerWindow(const WindowClass& windowClass) : NativeWindow(windowClass, 0, HWND_MESSAGE) {}

    UINT_PTR start(std::int32_t intervalMs, std::function<void()> tick) {
        // No id is used twice, so a tick that is already in the queue cannot reach a later timer.
        const UINT_PTR id = ++lastId_;
        // The handler is stored first: a timer set for a handler that could not be kept would tick for
        // nothing.
        ticks_[id] = std::make_shared<std::function<void()>>(std::move(tick));
        if (!SetTimer(handle(), id, std::max(intervalMs, 0), nullptr)) {
            ticks_.erase(id);
            throw Error(Fault::OutOfMemory);
        }
        return id;
    }

    void stop(UINT_PTR id) {
        KillTimer(handle(), id);
        // What the handler holds may stop further timers as it goes, so it leaves the map first.
        const auto stopped = ticks_.extract(id);
    }

private:
    std::optional<LRESULT> onMessage(UINT message, WPARAM id, LPARAM) override {
        if (message != WM_TIMER) return std::nullopt;
        if (const auto found = ticks_.find(id); found != ticks_.end()) {
            const auto tick = found->second;
            (*tick)();
        }
        return 0;
    }

    UINT_PTR lastId_ = 0;
    std::map<UINT_PTR, std::shared_ptr<std::function<void()>>> ticks_;
};

/// False for the request to quit, which is put back.
bool dispatch(MSG& message) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    // Also for the windows that a mask made after its activation.
    const auto held = occupantsAround(message.hwnd);
    // The hook sees only keys that were typed; here come those that another program posted.
    if (routeKey(message)) return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

bool fetch(MSG& message) {
    return PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
}

}  // namespace

struct Win32Loop::Timers {
    explicit Timers(HINSTANCE module) : windowClass(module, L"quavface.Timers", WindowKind::MessageOnly) {}

    WindowClass windowClass;
    TimerWindow window{windowClass};
};

void Win32Loop::processPending() {
    // Ticks come last, and a slow handler always finds its timer due again: the second tick ends the pass.
    std::vector<std::pair<HWND, WPARAM>> ticked;
    for (MSG message; fetch(message);) {
        if (message.message == WM_TIMER) {
            const std::pair timer{message.hwnd, message.wParam};
            if (std::ranges::find(ticked, timer) != ticked.end()) return;
            ticked.push_back(timer);
        }
        if (!dispatch(message)) return;
    }
}

bool Win32Loop::waitAndDispatch(std::optional<std::int32_t> timeoutMs) {
    MSG message{};
    if (!timeoutMs) {
        GetMessageW(&message, nullptr, 0, 0);
    } else if (!fetch(message)) {
        MsgWaitForMultipleObjectsEx(0, nullptr, std::max(*timeoutMs, 0), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (!fetch(message)) return true;
    }
    return dispatch(message);
}

Subscription Win32Loop::startTimer(std::int32_t intervalMs, std::function<void()> tick) {
    if (!timers_) timers_ = std::make_shared<Timers>(module_);
    const UINT_PTR id = timers_->window.start(intervalMs, std::move(tick));
    return {timers_.get(), [id, owner = std::weak_ptr(timers_)](void*) {
                if (const auto timers = owner.lock()) timers->window.stop(id);
            }};
}

}  // namespace quavface::win32
