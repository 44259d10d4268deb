#pragma once

#include <memory>

#include "forms/button.h"
#include "forms/label.h"
#include "forms/progress_bar.h"

namespace quavface {

/// The twips that a window leaves beside RECALL and ETC, on top of their width.
struct RowGaps {
    forms::Twips progressBar = 0;
    forms::Twips dialogRowAlone = 0;    ///< when only RECALL is shown
    forms::Twips dialogRowWithEtc = 0;  ///< when RECALL comes while ETC is shown
    forms::Twips versionLabel = 0;
};

/// The row at the bottom of a window, which makes room for RECALL at its left end and for ETC at its right.
///
/// The two buttons give the width of those keys and tell whether the other one is shown, also where soft keys
/// stand in for them. Every placing starts from the last layout pass, so shifts never add up.
struct StatusRow {
    std::shared_ptr<forms::ProgressBar> ProgressBar;
    std::shared_ptr<forms::Label> DialogRow;
    std::shared_ptr<forms::Label> lblVersion;  ///< null in a window that has none
    std::shared_ptr<forms::Button> KeyRecall;
    std::shared_ptr<forms::Button> KeyEtc;

    void placeForRecall(bool enabled, const RowGaps& gaps) const;
    void placeForEtc(bool enabled, const RowGaps& gaps) const;
    /// Undoes all shifts, before the row is scaled again.
    void restore() const;
};

}  // namespace quavface
