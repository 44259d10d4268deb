#include "faces/hmi/hmi_transponder.h"

#include "faces/hmi/design_controls.h"

namespace quavface {
namespace {

constexpr KeyDesign withUnbrokenTexts(KeyDesign design) {
    design.breaksLines = false;
    return design;
}

constexpr HmiTraits kHMITransponder{.window = {.name = L"HMITransponder",
                                               .module = 50,
                                               .bannerStyle = {},
                                               .masterTimerWaitsForLoad = true,
                                               .logsInitialize = true,
                                               .logsManualExit = false,
                                               .maskAddError = 7,
                                               .maskAddWording = Wording::Description},
                                    .softKeys = withUnbrokenTexts(kAllSoftKeys),
                                    .textKeys = kAllTextKeys,
                                    .readsApplicationName = false,
                                    .softKeyPaintError = 3,
                                    .titleBarError = 66};

}  // namespace

HMITransponder::HMITransponder() : FullHmiWindow(kHMITransponder) {}

void HMITransponder::createControls() {
    FullHmiWindow::createControls();
    row.lblVersion->DblClick = [this] { FaceClose(); };
}

void HMITransponder::load() {
    FullHmiWindow::load();
    DesignControls::addToTransponder(*this, *face(), traits());
}

void HMITransponder::resize() {
    if (!canLayOut()) return;
    rescale();
    traceResize({});
    if (keysTakeTheFont()) traceKeyFont();
}

}  // namespace quavface
