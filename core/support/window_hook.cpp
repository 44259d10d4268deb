/*
 * Lays a window out again when the display changes, and holds small helpers for the task bar
 * button and window state names. `SinkCreate` installs `WindowProc` as a message hook on the form;
 * a display change then stores the new screen size in the process state, logs it and calls the
 * window's `invokeResize`. The hook is held in `process().displayHook` until `SinkDestroy` resets
 * it or another `SinkCreate` replaces it.
 */
#include "core/support/window_hook.h"

#include "core/support/error_trap.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"

namespace quavface {

void invokeResize(Object& window) {
    auto* const target = dynamic_cast<ResizeByName*>(&window);
    if (!target) throw Error(Fault::NotSupported);
    target->invokeResize();
}

void FaceTools::ShowInTaskbar(forms::Form& form, bool show) {
    // The task bar looks at a window only as it appears.
    const bool visible = form.Visible();
    form.SetVisible(false);
    form.SetTaskbarButton(show);
    // Restores the earlier state, so a form that was hidden stays hidden.
    form.SetVisible(visible);
}

namespace SystemFunctions {
namespace {

constexpr int kModule = 7507;

/// False keeps the message from the window.
bool WindowProc(const std::weak_ptr<forms::Form>& sinkForm, const WindowMessage& message) {
    if (message.message != kDisplayChangeMessage) return true;
    // The low word is the width and the high word the height: 0x04380780 gives 1920 and 1080. Both
    // are stored before the resize below, so that a layout reading them finds the new size.
    process().ScreenWidthPx = LoWord(message.lParam);
    process().ScreenHeightPx = HiWord(message.lParam);
    for (const int module : {kModule, kPanelTrace}) {
        LogInfo(module, L"SystemFunctionsWindowProc() : WM_DISPLAYCHANGE Width=", process().ScreenWidthPx,
                L" Height=", process().ScreenHeightPx, L" BitsPerPixel=", message.wParam);
    }
    const auto call = join(L".WindowProc(", message.hWnd, L", ", message.message, L", ", message.wParam,
                           L", ", message.lParam, L") ");
    return ErrorTrap{kModule, 3, L"SystemFunctions", call, Wording::NumberLastTight}.step([&] {
        // If the form is gone by now, there is nothing to lay out.
        if (const auto form = sinkForm.lock()) invokeResize(*form);
    });
}

}  // namespace

void SinkCreate(forms::Form& form) {
    LogInfo(kPanelTrace, L"SystemFunctions.SinkCreate(FORM) Erzeuge Event-Handler.");
    LogInfo(kModule, L"SystemFunctions.SinkCreate() Erzeuge Event-Handler.");
    ErrorTrap{kModule, 1, L"SystemFunctions", L".SinkCreate(FORM) ", Wording::NumberLastTight}.step([&] {
        const auto sinkForm = share(&form);
        // The hook holds the form weakly, so it does not keep the window alive by itself. It is
        // installed before the first resize, whose failure therefore leaves it in place.
        process().displayHook = form.hookMessages(std::bind_front(WindowProc, std::weak_ptr(sinkForm)));
        invokeResize(form);
    });
}

void SinkDestroy() {
    for (const int module : {kPanelTrace, kModule}) {
        LogInfo(module, L"SystemFunctions.SinkDestroy() Zerstöre Event-Handler.");
    }
    process().displayHook.reset();
}

// Any state other than normal or minimized is named "vbMaximized".
std::wstring WindowStateName(WindowState state) {
    if (state == WindowState::Normal) return L"vbNormal";
    return state == WindowState::Minimized ? L"vbMinimized" : L"vbMaximized";
}

}  // namespace SystemFunctions
}  // namespace quavface
