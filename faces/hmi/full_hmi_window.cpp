#include "faces/hmi/full_hmi_window.h"

#include "core/support/form_resize.h"
#include "core/support/log_modules.h"
#include "core/window/window_size.h"

namespace quavface {

void FullHmiWindow::createControls() {
    HmiWindow::createControls();
    Recall_DN = Controls().add<forms::Label>(L"Recall_DN", nullptr, TextLayout::Centred);
    Recall_DN->SetVisible(false);
    Recall_DN->SetCaption(L"^");
    Recall_DN->SetFont({L"Arial", 12, true});
    SysInfo = Controls().add<forms::SysInfo>(L"SysInfo", nullptr);
    SysInfo->DisplayChanged = [this] { SysInfo_DisplayChanged(); };
}

void FullHmiWindow::createTimers(Face& face) {
    tmrDisplayTimer.create(face, *this, L"DisplayTimer", 5, [this] { tmrDisplayTimer_OnTimer(); });
}

void FullHmiWindow::releaseResources() {
    HmiWindow::releaseResources();
    tmrDisplayTimer.release();
    languageLink_.reset();
}

void FullHmiWindow::layOut(const ErrorTrap& opening) {
    const bool dorvane = host().DorvaneLayout == 1;
    const forms::Twips down = dorvane ? host().DorvaneDiffHeight : 0;
    designContent(down);
    fraMaskWindow(0).Move({0, 1500 + down, 8400, 4900});
    if (dorvane) markDorvaneRecall();
    recordDesign();
    Move(host().HostResolution != 0 ? screenBounds() : boundsOf(configuredSize(opening)));
}

void FullHmiWindow::markDorvaneRecall() {
    Recall_DN->Move({0, kRowTop, 255, 290});
    Recall_DN->SetVisible(true);
    if (host().DorvaneDiffHeight != 0) return;
    row.ProgressBar->SetWidth(row.ProgressBar->Width() - 250);
    row.ProgressBar->SetLeft(row.ProgressBar->Left() + 250);
}

void FullHmiWindow::Form_Activate() {
    HmiWindow::Form_Activate();
    trap(1, L".Form_Activate() ").step([&] {
        const bool hasHost = face()->GetFaceStyle() != FaceStyle::ZUL_Offline;
        // Made once, also when the host is away: the link itself tries again every 2 s. Only a link that
        // could not be made at all, for want of resources, is made at the next activation.
        if (hasHost && !languageLinkMade_) {
            languageLink_.emplace(*face(), hmiTraits());
            languageLinkMade_ = true;
        }
    });
    FormActivated = true;
}

void FullHmiWindow::rescale() {
    LogInfo(kResizeTrace, L"Resize wird durchlaufen");
    const bool restored = FormActivated && !process().FontBaseRefreshPending;
    if (restored) row.restore();
    scale();
    // Each makes room for itself again, in the order in which they were painted: an enabled key through its
    // paint, which the face's enabling brings. Any other is placed as it was last painted where the row went
    // back to its base; elsewhere the row still has that room. Enabled means as the face holds the key: a
    // selected key's paint leaves the style's note of it, and a key that the client disabled while it was
    // selected must not come back.
    const auto held = face();
    for (const int index : rowKeysInPaintOrder()) {
        if (held->KeyEnabled(index)) {
            held->SetKeyEnabled(index, true);
        } else if (restored) {
            makeRoomFor(index, paintedEnabled(index));
        }
    }
    refreshKeyFonts();
}

void FullHmiWindow::scale() {
    FaceTools::FormResize(*this);
}

bool FullHmiWindow::fitToWorkArea() {
    tmrDisplayTimer.SetEnabled(false);
    const forms::Rect workArea{0, 0, SysInfo->WorkAreaWidth(), SysInfo->WorkAreaHeight()};
    LogInfo(kResizeTrace, L"Timer wird durchlaufen -> Sysinfo Width: ", static_cast<float>(workArea.width),
            L" Sysinfo height: ", static_cast<float>(workArea.height));
    LogInfo(kResizeTrace, L"Timer wird durchlaufen -> me Width: ", static_cast<float>(Width()),
            L" me height: ", static_cast<float>(Height()));
    if (WindowState() == WindowState::Minimized) return false;
    Move(workArea);
    return true;
}

}  // namespace quavface
