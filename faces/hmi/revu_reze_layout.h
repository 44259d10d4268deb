#pragma once

#include <optional>

#include "core/face.h"
#include "core/window/status_row.h"
#include "faces/hmi/info_box.h"
#include "faces/hmi/panel_type.h"
#include "faces/hmi/soft_key_style.h"

namespace quavface {

/// On the RevuReze panel the soft keys stand at fixed pixels, next to the panel's own buttons, and the status
/// row a little higher. Old-style keys stay where they are.
class RevuRezeLayout {
public:
    /// What the layout moves. `keys` is null in the old style.
    struct Parts {
        forms::Form& window;
        const Face& face;
        const StatusRow& row;
        const InfoBox& infoBox;
        const SoftKeyStyle* keys;
    };

    /// Before a proportional pass: returns to the standard layout, which is the one that scales.
    void undo(const Parts& parts);
    /// After it: finds out the panel, and switches to its layout.
    void apply(const Parts& parts);

private:
    /// RECALL and ETC as they stood before they joined the H row.
    struct RowEnds {
        forms::Rect recall;
        forms::Rect etc;

        forms::Twips EtcWidening() const { return etc.width - 90; }
    };

    void saveSKPositions(const Parts& parts);
    void restoreSKPositions(const Parts& parts);
    void positionRevuReze(const Parts& parts);
    void joinHRow(const Parts& parts, const SKPos& row);
    void leaveHRow(const Parts& parts);
    void shiftRow(const Parts& parts, forms::Twips down) const;

    BarPlaces ergo_ = readRevuRezeBars();
    BarPlaces saved_;
    PanelType panelType_ = PanelType::DREVANT;
    std::optional<RowEnds> rowEnds_;
    bool ErgoKeysShifted = false;  ///< RECALL and ETC go up with the status row
};

}  // namespace quavface
