/*
 * Places the window as a band of the screen's full width and maps the function keys onto the two
 * key bars and ETC. The base class hands in each function key and clears the code of one reported
 * as handled.
 */
#include "faces/panel/btv40_face.h"

#include "platform/platform.h"

namespace quavface {
namespace {

constexpr WindowTraits kTraits{.name = L"BTV40Face", .module = 53, .bannerStyle = L"BTV40Face"};

constexpr PanelDesign kDesign{.maskAreaWidth = 9500,
                              .progressBarHeight = 340,
                              .firstKeyLeft = 0,
                              .keyTop = 180,
                              .KeyExit = {0, 6300, 555, 255},
                              .exitOverProgressBar = true};

constexpr forms::Twips kFreeAbove = 1150;
constexpr forms::Twips kFreeBelow = 350;

}  // namespace

BTV40Face::BTV40Face() : PanelWindow(kTraits, kDesign) {}

forms::Rect BTV40Face::placement(const ErrorTrap& /*activation*/) const {
    const forms::Rect screen = screenBounds();
    // On a screen 12000 twips high the band starts at 1150 and is 10500 high, which leaves 350
    // below it.
    return {0, kFreeAbove, screen.width, screen.height - kFreeAbove - kFreeBelow};
}

bool BTV40Face::translateFunctionKey(Face& face, KeyStroke stroke) {
    // This also holds for keys that go on unhandled, such as F11; of the branches below, only
    // those of F1 and F10 ask for ETC again.
    face.SetKeyEnabled(KEY_ETC, false);
    if (stroke == KeyStroke{functionKey(1), 0}) {
        bars.toggle(face, true);
    } else if (const auto position = barPositionOf(stroke.keyCode)) {
        // ETC went off above, for every function key.
        bars.press(face, *position, false);
    } else if (stroke.keyCode == functionKey(10)) {
        face.SetKeyEnabled(KEY_ETC, true);
        face.KeyEventSend(KEY_ETC);
    } else {
        return false;
    }
    return true;
}

void BTV40Face::JumpToBR(int Shift) const {
    // The test is for equality, so two of the three modifiers do nothing.
    if (Shift != kAllModifiers) return;
    trap(12, L".JumpToBR() ").step([] { platform().desktop->activateByTitle(L"Indramat"); });
}

}  // namespace quavface
