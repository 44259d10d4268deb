#include "faces/pc/pc_status_row.h"

#include <utility>

#include "core/support/font_functions.h"
#include "faces/pc/pc_design.h"
#include "faces/pc/pc_traits.h"

namespace quavface {
namespace {

constexpr RowGaps kGaps{.progressBar = 70, .dialogRowWithEtc = 70, .versionLabel = 100};

}  // namespace

void PcStatusRow::createControls() {
    etcButtonCover_ = window_.Controls().add<forms::Frame>(L"fraEtcCover", nullptr);
    FontFunctions::setFont(*row_.DialogRow, kPcFont);
    if (row_.lblVersion) FontFunctions::setFont(*row_.lblVersion, kPcFont);
}

void PcStatusRow::placeAsDesigned(forms::Twips dialogRowWidth) {
    row_.KeyRecall->Move(pcDesign::kRecallButton);
    row_.KeyEtc->Move(pcDesign::kEtcButton);
    etcButtonCover_->Move(pcDesign::kEtcButton);
    row_.ProgressBar->Move(pcDesign::kProgressBar);
    row_.DialogRow->Move(pcDesign::dialogRow(dialogRowWidth));
    if (row_.lblVersion) row_.lblVersion->Move(pcDesign::kVersionLabel);
    bringToFront();
}

void PcStatusRow::showRecall(bool IsEnabled, bool IsSelected) {
    row_.placeForRecall(IsEnabled, kGaps);
    note(recall_, IsEnabled, IsSelected);
}

void PcStatusRow::showEtc(bool IsEnabled, bool IsSelected) {
    if (!IsEnabled) row_.KeyEtc->SetVisible(false);
    // The progress bar keeps the place of the last RECALL update.
    row_.placeForEtc(IsEnabled, kGaps);
    note(etc_, IsEnabled, IsSelected);
}

void PcStatusRow::note(SpecialKey& key, bool IsEnabled, bool IsSelected) {
    if (!IsSelected) key.enabled = IsEnabled;
    if (std::exchange(key.uncovered, IsEnabled) != IsEnabled) bringToFront();
}

void PcStatusRow::repeatShifts(Face& face) const {
    if (etc_.enabled) face.SetKeyEnabled(KEY_ETC, true);
    if (recall_.enabled) face.SetKeyEnabled(KEY_RECALL, true);
}

// The shifts for one key may take back the room of the other, so parts of the row can overlap. In this order
// the beginning of each text stays readable, and an enabled key within reach.
void PcStatusRow::bringToFront() const {
    row_.ProgressBar->ZOrder();
    row_.DialogRow->ZOrder();
    if (row_.lblVersion) row_.lblVersion->ZOrder();
    if (recall_.uncovered) window_.SkByIndex(KEY_RECALL)->ZOrder();
    if (etc_.uncovered) window_.SkByIndex(KEY_ETC)->ZOrder();
}

}  // namespace quavface
