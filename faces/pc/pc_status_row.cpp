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

void PcStatusRow::showRecall(bool IsEnabled) {
    row_.placeForRecall(IsEnabled, kGaps);
    uncover(recallUncovered_, IsEnabled);
}

void PcStatusRow::showEtc(bool IsEnabled) {
    if (!IsEnabled) row_.KeyEtc->SetVisible(false);
    // The progress bar keeps the place of the last RECALL update.
    row_.placeForEtc(IsEnabled, kGaps);
    uncover(etcUncovered_, IsEnabled);
}

void PcStatusRow::uncover(bool& uncovered, bool IsEnabled) {
    if (std::exchange(uncovered, IsEnabled) != IsEnabled) bringToFront();
}

// As the face holds each key, whose paint then makes its room: a key that the client disabled while it was
// selected must not come back.
void PcStatusRow::repeatShifts(Face& face) const {
    if (face.KeyEnabled(KEY_ETC)) face.SetKeyEnabled(KEY_ETC, true);
    if (face.KeyEnabled(KEY_RECALL)) face.SetKeyEnabled(KEY_RECALL, true);
}

// The shifts for one key may take back the room of the other, so parts of the row can overlap. In this order
// the beginning of each text stays readable, and an enabled key within reach.
void PcStatusRow::bringToFront() const {
    row_.ProgressBar->ZOrder();
    row_.DialogRow->ZOrder();
    if (row_.lblVersion) row_.lblVersion->ZOrder();
    if (recallUncovered_) window_.SkByIndex(KEY_RECALL)->ZOrder();
    if (etcUncovered_) window_.SkByIndex(KEY_ETC)->ZOrder();
}

}  // namespace quavface
