/*
 * Moves the keys and the status row between the standard layout and that of the RevuReze panel.
 * apply first returns to the standard layout, records where the keys stand and then, on that
 * panel, moves them; undo replays the recorded places. The state between the two calls is saved_,
 * rowEnds_, ErgoKeysShifted and panelType_. What positionRevuReze changes, restoreSKPositions must
 * take back in full, or the next scaling would start from a mixed layout.
 */
#include "faces/hmi/revu_reze_layout.h"

#include <cmath>

#include "core/support/log_modules.h"
#include "core/support/system_log.h"

namespace quavface {
namespace {

using forms::Rect;
using forms::Twips;

// In twips: 4 pixels at 15 twips per pixel. The same amount goes up and later down again.
constexpr Twips kRowLift = 60;
/// The narrow window stands in the middle of the screen, this far from either edge.
constexpr int kNarrowMarginPx = 128;

/// In whole twips.
SKPos barOf(const Rect& first, Twips offset, const wchar_t* name) {
    const SKPos bar{std::rint(first.top), std::rint(first.left), std::rint(first.height),
                    std::rint(first.width), std::rint(offset)};
    const auto trace = [&](const wchar_t* field, Twips value) {
        LogInfo(kHmiModule, L" ", name, field, value);
    };
    trace(L".lTop    = ", bar.lTop);
    trace(L".lLeft   = ", bar.lLeft);
    trace(L".lWidth  = ", bar.lWidth);
    trace(L".lHeight = ", bar.lHeight);
    trace(L".lOffset = ", bar.lOffset);
    return bar;
}

/// False in the old style.
bool moveSKs(const SoftKeyStyle* keys, const BarPlaces& bars) {
    LogInfo(kHmiModule, L"HMIFace.moveSKs()");
    if (!keys) {
        tracePanel(L"HMIFace.moveSKs() Alte SKs nicht bewegt.");
        return false;
    }
    LogInfo(kPanelTrace, L"HMIFace.moveSKs() Bewege neue SKs.");
    for (int k = 0; k < kKeysPerBar; ++k) {
        keys->key(KEY_H0 + k).Move(bars.HSK.inRow(k));
        keys->key(KEY_V0 + k).Move(bars.VSK.inColumn(k));
    }
    return true;
}

void widenDialogRow(const StatusRow& row, Twips by) {
    // The stored layout and the control change by the same amount, so that they stay in step.
    process().g_StatusRowLayout.DialogRow.width += by;
    row.DialogRow->SetWidth(row.DialogRow->Width() + by);
}

}  // namespace

void RevuRezeLayout::undo(const Parts& parts) {
    // Restores only after a switch to the RevuReze layout. With the type reset below, a second
    // undo moves nothing, so apply can call it unconditionally.
    if (panelType_ == PanelType::ZIV_REVUREZE) restoreSKPositions(parts);
    panelType_ = PanelType::DREVANT;
}

void RevuRezeLayout::apply(const Parts& parts) {
    // Scaling runs the masks' code, which may have resized the window in its turn.
    undo(parts);
    const auto panelType = selectPanelType(parts.window);
    // Must come before the keys are moved, since saved_ is what undo returns to.
    saveSKPositions(parts);
    if (panelType == PanelType::ZIV_REVUREZE) positionRevuReze(parts);
    panelType_ = panelType;
}

void RevuRezeLayout::saveSKPositions(const Parts& parts) {
    LogInfo(kHmiModule, L"HMIFace.saveSKPositions()");
    if (!parts.keys) return tracePanel(L"HMIFace.saveSKPositions() Alte SKs nicht gespeichert.");
    LogInfo(kPanelTrace, L"HMIFace.saveSKPositions() Speichere neue SKs.");
    const auto place = [&](int index) { return parts.keys->key(index).Bounds(); };
    // The spacing is taken from the first two keys and then holds for the whole bar. At the design
    // size H0 at 10 and H1 at 1210 give 1200.
    saved_ = {barOf(place(KEY_H0), place(KEY_H1).left - place(KEY_H0).left, L"saveHSK"),
              barOf(place(KEY_V0), place(KEY_V1).top - place(KEY_V0).top, L"saveVSK")};
}

void RevuRezeLayout::restoreSKPositions(const Parts& parts) {
    tracePanel(L"HMIFace.restoreSKPositions()");
    if (!moveSKs(parts.keys, saved_)) return;
    // RECALL and ETC joined the row only in the wide window; elsewhere there are no stored places
    // to return to.
    if (rowEnds_) leaveHRow(parts);
    shiftRow(parts, kRowLift);
}

void RevuRezeLayout::positionRevuReze(const Parts& parts) {
    tracePanel(L"HMIFace.positionRevuReze()");
    // Each decision asks for the window's size anew, so that the trace shows it.
    const auto isSize = [&](const wchar_t* size) { return ZULSize(parts.window) == size; };
    const Twips ErgoXOffset =
        isSize(kNarrowErgoSize) ? std::rint(kNarrowMarginPx * forms::Screen::TwipsPerPixelX()) : 0;
    // A copy, so that the narrow window's offset does not add up in ergo_ from one apply to the
    // next.
    BarPlaces bars = ergo_;
    bars.HSK.lLeft -= ErgoXOffset;
    // The narrow window lacks a margin on both sides, and the column stands at its right edge, so
    // it moves by two: the default 1124 pixels become 868. The row moves by one, from 128 to 0.
    bars.VSK.lLeft -= 2 * ErgoXOffset;

    if (!moveSKs(parts.keys, bars)) return;
    if (isSize(kWideErgoSize)) joinHRow(parts, bars.HSK);
    // Set before shiftRow, which reads it, and kept for the way back. In the wide window RECALL
    // and ETC stand in the H row and must not rise with the status row.
    ErgoKeysShifted = isSize(kNarrowErgoSize);
    shiftRow(parts, -kRowLift);
}

void RevuRezeLayout::joinHRow(const Parts& parts, const SKPos& row) {
    const auto join = [&](int index, int position) {
        forms::SoftKey& key = parts.keys->key(index);
        const Rect before = key.Bounds();
        // Position -1 is one offset left of H0, and kKeysPerBar is one past the last H key. With
        // the default row RECALL lands at pixel 128 - 128 = 0.
        key.Move(row.inRow(position));
        // A disabled key shows as an empty one, which fills its place in the row. leaveHRow
        // recognises RECALL by this empty caption.
        if (!parts.face.KeyEnabled(index)) key.SetCaption({});
        key.SetVisible(true);
        return before;
    };
    rowEnds_ = RowEnds{join(KEY_RECALL, -1), join(KEY_ETC, kKeysPerBar)};
    // The dialog row takes over most of the room that ETC left: at the design width of 290 it
    // grows by 290 - 90 = 200 twips.
    widenDialogRow(parts.row, rowEnds_->EtcWidening());
}

void RevuRezeLayout::leaveHRow(const Parts& parts) {
    widenDialogRow(parts.row, -rowEnds_->EtcWidening());
    forms::SoftKey& etc = parts.keys->key(KEY_ETC);
    etc.Move(rowEnds_->etc);
    etc.SetCaption(L">");
    forms::SoftKey& recall = parts.keys->key(KEY_RECALL);
    recall.Move(rowEnds_->recall);
    // Must be tested before the caption is set again, because the empty caption is the sign that
    // RECALL has to be hidden.
    if (recall.Caption().empty()) recall.SetVisible(false);
    recall.SetCaption(L"^");
    rowEnds_.reset();
}

// Moves the status row and what belongs to it; a negative value goes up. Both callers come here
// after moveSKs has returned true, so keys is not null.
void RevuRezeLayout::shiftRow(const Parts& parts, Twips down) const {
    const auto shift = [&](forms::Control& control) { control.SetTop(control.Top() + down); };
    shift(*parts.row.ProgressBar);
    shift(*parts.row.DialogRow);
    shift(parts.keys->key(KEY_INFO));
    if (ErgoKeysShifted) {
        shift(parts.keys->key(KEY_RECALL));
        shift(parts.keys->key(KEY_ETC));
    }
    Rect info = parts.infoBox.Bounds();
    info.top += down;
    parts.infoBox.Move(info);

    process().g_StatusRowLayout.ProgressBar.top += down;
    process().g_StatusRowLayout.DialogRow.top += down;
    for (const auto& control : parts.window.Controls().snapshot()) {
        // The frame's lower edge follows the row: it loses 60 twips of height when the row rises
        // and regains them when it comes down.
        if (control->Name() == L"fraMaskWindow") control->SetHeight(control->Height() + down);
    }
}

}  // namespace quavface
