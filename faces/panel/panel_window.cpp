#include "faces/panel/panel_window.h"

#include "core/support/conversions.h"
#include "core/support/font_functions.h"
#include "core/support/form_resize.h"
#include "core/support/process_state.h"

namespace quavface {

void PanelWindow::createControls() {
    FaceWindow::createControls();
    // These two lie below the window. They only tell how much room the status row leaves for their keys.
    row.KeyRecall->Move({30, 8300, 310, 310});
    row.KeyEtc->Move({9190, 8300, 310, 310});
    KeyInfo->Move({7800, 6450, 315, 225});
    row.ProgressBar->Move({0, 6290, 1710, design_.progressBarHeight});
    row.DialogRow->Move({1700, 6290, 6480, 310});
    FontFunctions::setFont(*row.DialogRow, kPanelFont);
    row.lblVersion->Move({8180, 6290, 1310, 310});
    fraMaskWindow(0).Move({0, 50, design_.maskAreaWidth, 6250});
    KeyExit->Move(design_.KeyExit);
    // Wider than the window, which so hides the borders at their sides.
    bars.create(Controls(), {-50, 6600, 9700, 760});
    offerHiddenExit();
}

void PanelWindow::build(const ErrorTrap& opening) {
    MakeNewSoftkeys();
    stackKeys();
    opening.step([&] { Move(kDesignBounds); });
    // The first call records the design. The second takes the fonts and the status row at the design size as
    // their base, so that what is seen in the end does not depend on the size that the window opens with.
    FaceTools::FormResize(*this);
    FaceTools::FormResize(*this);
    opening.step([&] { Move(boundsOf(configuredSize(opening))); });
}

// Once, here: painting a key changes no z-order, so that nothing comes in front of a mask pushed since.
void PanelWindow::stackKeys() {
    // The status row lies over the keys at its ends, and makes room for one that is enabled.
    row.ProgressBar->ZOrder();
    row.DialogRow->ZOrder();
    row.lblVersion->ZOrder();
    if (design_.exitOverProgressBar) {
        KeyExit->ZOrder();
        // The exit button keeps its place over RECALL's and must not cover the key, which so stays in sight
        // when disabled too.
        if (forms::SoftKey* recall = SkByIndex(KEY_RECALL)) recall->ZOrder();
    }
    // What reaches below the row, RECALL's lower edge included, would break the bars' upper border.
    bars.frameOf(KEY_H0).ZOrder();
    bars.frameOf(KEY_V0).ZOrder();
}

void PanelWindow::Form_Activate() {
    const auto activation = trap(1, L".Form_Activate() ");
    trace(activation.procedure);
    bars.showVertical();
    const forms::Rect place = placement(activation);
    layOut();
    moveTo(place, activation);
    activation.step([&] { face()->SetActiveLanguage(FaceTools::GetLanguageCode(L"GR")); });
}

void PanelWindow::Form_Resize() {
    if (process().FirstLayoutPending || WindowState() == WindowState::Minimized) return;
    trap(13, L".Form_Resize() ").step([&] {
        layOut();
        // Stored, a size of nothing would hide the window at every start, and it has no border to drag.
        if (isSeen(Bounds())) sizeKeeper_.noteResize(Bounds());
    });
}

void PanelWindow::layOut() {
    // The pass takes the row as it finds it for its new base.
    row.restore();
    FaceTools::FormResize(*this);
    placeStatusRow();
}

void PanelWindow::placeStatusRow() {
    // The row has no base before the first pass, and during a pass one that is about to change.
    if (process().FontBaseRefreshPending || process().g_StatusRowLayout.passRunning) return;
    row.placeForRecall(row.KeyRecall->Visible(), {});
    row.placeForEtc(row.KeyEtc->Visible(), {});
}

void PanelWindow::placeMask(forms::Frame& frame, forms::Control& mask) {
    const forms::Rect area = fraMaskWindow(0).Bounds();
    mask.Move({mask.Left(), mask.Top(), mask.Width() * area.width / kDesignBounds.width,
               mask.Height() * area.height / kDesignBounds.height});
    FaceWindow::placeMask(frame, mask);
}

void PanelWindow::WriteVersion(const std::wstring& VersionText) {
    FaceWindow::WriteVersion(VersionText);
    showBuildInToolTip();
}

}  // namespace quavface
