/*
 * Adds to the common panel window a hidden way to minimize it, a move that respects the minimized
 * state, and its own function key table. The table drives the shared key bars and asks the face
 * whether ETC is wanted. What it reports as handled, the base class consumes.
 */
#include "faces/panel/mtx_face.h"

#include "core/support/window_hook.h"

namespace quavface {
namespace {

constexpr WindowTraits kTraits{.name = L"MTXFace",
                               .module = 54,
                               .bannerStyle = L"MTX",
                               .logsInitialize = true,
                               .logsHandlerArguments = true};

constexpr PanelDesign kDesign{.maskAreaWidth = 9600,
                              .progressBarHeight = 310,
                              .firstKeyLeft = 60,
                              .keyTop = 120,
                              .KeyExit = {120, 6060, 555, 255},
                              .exitOverProgressBar = false};

}  // namespace

MTXFace::MTXFace() : PanelWindow(kTraits, kDesign) {}

void MTXFace::createControls() {
    PanelWindow::createControls();
    // The window has no button for it; this is the service staff's way to the desktop.
    row.lblVersion->MouseDown = [this](const MouseEvent& press) {
        // Equality means that Shift, Ctrl and Alt must all be held during the right click.
        if (press.button == MouseButton::Right && press.shift == kAllModifiers) {
            SetWindowState(WindowState::Minimized);
        }
    };
}

void MTXFace::Form_Resize() {
    const auto state = WindowState();
    trace(
        L".Form_Resize() WindowState=", static_cast<int>(state), L" (",
        [&] { return SystemFunctions::WindowStateName(state); }, L")");
    PanelWindow::Form_Resize();
}

void MTXFace::moveTo(const forms::Rect& place, const ErrorTrap& activation) {
    const auto state = WindowState();
    // A minimized window is made normal for the move and minimized again afterwards, so that an
    // activation changes its place but not its state.
    if (state == WindowState::Minimized) SetWindowState(WindowState::Normal);
    activation.step([&] { Move(place); });
    SetWindowState(state);
}

bool MTXFace::translateFunctionKey(Face& face, KeyStroke stroke) {
    if (stroke == KeyStroke{functionKey(1), 0}) {
        // toggle() reports false only when neither bar is visible. The horizontal bar is then
        // forced up, with ETC on whatever the face says, so that F1 leads back to a defined state.
        if (!bars.toggle(face, face.KeyShowEtc())) {
            LogError(kTraits.module, 12, kTraits.name, L".KeyTranslate(", stroke.keyCode, L", ", stroke.shift,
                     L"): Weder HSK noch VSK sichtbar.");
            bars.showHorizontal(face, true);
        }
    } else if (stroke == KeyStroke{functionKey(1), kShiftMask}) {
        // When ETC is not wanted or the vertical bar is shown, Shift+F1 sends nothing but is still
        // consumed.
        if (face.KeyShowEtc() && bars.horizontalShown()) {
            face.SetKeyEnabled(KEY_ETC, true);
            face.KeyEventSend(KEY_ETC);
        }
    } else if (const auto position = barPositionOf(stroke.keyCode); position && stroke.shift == 0) {
        // F4 gives position 2 and presses that key of the bar shown; a V key takes ETC away as
        // well. With Shift held, F4 does not get here and is passed on unhandled.
        bars.press(face, *position, true);
    } else {
        return false;
    }
    return true;
}

}  // namespace quavface
