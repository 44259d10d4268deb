#pragma once

#include <memory>

#include "core/window/face_window.h"

namespace quavface {

/// The status row of a PC window. It lies over the RECALL and ETC keys, and uncovers each while it is
/// enabled.
class PcStatusRow {
public:
    PcStatusRow(FaceWindow& window, const StatusRow& row) : window_(window), row_(row) {}

    void createControls();
    void placeAsDesigned(forms::Twips dialogRowWidth);

    void showRecall(bool IsEnabled);
    void showEtc(bool IsEnabled);
    /// Makes room for the enabled keys again, after a layout pass.
    void repeatShifts(Face& face) const;
    /// Brings the row in front of the masks, and the enabled keys in front of the row.
    void bringToFront() const;

private:
    void uncover(bool& uncovered, bool IsEnabled);

    FaceWindow& window_;
    const StatusRow& row_;
    /// `KeyEtc` is only a measure, and must not show where the row leaves a gap.
    std::shared_ptr<forms::Frame> etcButtonCover_;
    bool recallUncovered_ = false;
    bool etcUncovered_ = false;
};

}  // namespace quavface
