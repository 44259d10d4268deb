/*
 * Makes room in the status row for the recall and etc keys. Each placement starts from the base
 * layout in `process()`, so repeated calls don't add up.
 */
#include "core/window/status_row.h"

#include "core/support/process_state.h"

namespace quavface {
namespace {

using forms::Rect;
using forms::Twips;

// `right` moves the left edge only; the width shrinks by `narrower` alone.
Rect shifted(Rect rect, Twips right, Twips narrower = 0) {
    rect.left += right;
    rect.width -= narrower;
    return rect;
}

Twips roomOf(const forms::Button& key, bool shown) {
    return shown ? key.Width() : 0;
}

}  // namespace

void StatusRow::placeForRecall(bool enabled, const RowGaps& gaps) const {
    const auto& base = process().g_StatusRowLayout;
    // The key being switched counts by `enabled`, the other by its visibility.
    const Twips recall = roomOf(*KeyRecall, enabled);
    const Twips etc = roomOf(*KeyEtc, KeyEtc->Visible());
    const Twips dialogGap = KeyEtc->Visible() ? gaps.dialogRowWithEtc : gaps.dialogRowAlone;
    ProgressBar->Move(shifted(base.ProgressBar, enabled ? recall + gaps.progressBar : 0));
    // With keys 300 and 200 wide and a gap of 50, the row moves right by 350 and loses 500.
    DialogRow->Move(shifted(base.DialogRow, enabled ? recall + dialogGap : 0, recall + etc));
}

void StatusRow::placeForEtc(bool enabled, const RowGaps& gaps) const {
    const auto& base = process().g_StatusRowLayout;
    const Twips recall = roomOf(*KeyRecall, KeyRecall->Visible());
    const Twips etc = roomOf(*KeyEtc, enabled);
    // Negative, so the label moves left to clear the etc key.
    if (lblVersion) lblVersion->Move(shifted(base.lblVersion, enabled ? -(etc + gaps.versionLabel) : 0));
    DialogRow->Move(shifted(base.DialogRow, recall, recall + etc));
}

void StatusRow::restore() const {
    const auto& base = process().g_StatusRowLayout;
    DialogRow->Move(base.DialogRow);
    if (lblVersion) lblVersion->Move(base.lblVersion);
    ProgressBar->Move(base.ProgressBar);
}

}  // namespace quavface
