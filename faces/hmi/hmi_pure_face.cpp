#include "faces/hmi/hmi_pure_face.h"

#include "core/support/form_resize.h"
#include "faces/hmi/design_controls.h"

namespace quavface {
namespace {

constexpr forms::Twips kRowTop = 6820;

/// Only V1 to V6 of that design, larger, with RECALL and ETC in the lower status row.
constexpr KeyDesign withSixKeys(KeyDesign design, bool breaksLines) {
    design.firstTextKey = KEY_V1;
    design.lastTextKey = KEY_V6;
    design.vKeys = {.lTop = -1000, .lLeft = 8450, .lHeight = 700, .lWidth = 1180, .lOffset = 1150};
    design.recall.top = design.etc.top = kRowTop;
    design.breaksLines = breaksLines;
    design.hidesBlankKeys = true;
    return design;
}

constexpr HmiTraits kHMI_PureFace{.window = {.name = L"HMI_PureFace",
                                             .module = 55,
                                             .bannerStyle = L"HMI_PureFace",
                                             .modal = false,
                                             .inTaskbar = false,
                                             .logsInitialize = true},
                                  .softKeys = withSixKeys(kAllSoftKeys, false),
                                  .textKeys = withSixKeys(kAllTextKeys, true),
                                  .logsPresses = false,
                                  .readsLayoutSettings = false,
                                  .softKeyPaintError = 7,
                                  .titleBarError = 14};

}  // namespace

HMI_PureFace::HMI_PureFace() : HmiWindow(kHMI_PureFace) {}

void HMI_PureFace::createControls() {
    HmiWindow::createControls();
    KeyExit->SetVisible(false);
    offerHiddenExit();
    // Beside soft keys the two buttons only lend their widths, and hide behind those keys.
    const KeyDesign& design = kHMI_PureFace.softKeys;
    row.KeyRecall->Move({design.recall.left, kRowTop, row.KeyRecall->Width(), row.KeyRecall->Height()});
    row.KeyEtc->Move({design.etc.left, kRowTop, row.KeyEtc->Width(), row.KeyEtc->Height()});
}

void HMI_PureFace::load() {
    HmiWindow::load();
    DesignControls::addToPureFace(*this, *face());
}

void HMI_PureFace::layOut(const ErrorTrap& /*opening*/) {
    designRow(kRowTop, 5500);
    fraMaskWindow(0).Move({0, 0, 8400, 6800});
    recordDesign();
}

void HMI_PureFace::resize() {
    if (!canLayOut()) return;
    // A pass takes the row as it finds it for the new base, so the room of the two keys would add up.
    if (!process().FontBaseRefreshPending) row.restore();
    FaceTools::FormResize(*this);
    // The room is made again in the order in which the keys were painted, each as it was: a key cleared last
    // placed the row too.
    for (const int index : rowKeysInPaintOrder()) makeRoomFor(index, paintedEnabled(index));
    refreshKeyFonts();
    traceResize(
        join(L" Screen Width: ", forms::Screen::Width(), L" Screen.height: ", forms::Screen::Height()));
    traceKeyFont();
}

void HMI_PureFace::WriteVersion(const std::wstring& VersionText) {
    HmiWindow::WriteVersion(VersionText);
    showBuildInToolTip();
}

}  // namespace quavface
