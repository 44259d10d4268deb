#pragma once

#include "faces/panel/panel_window.h"

namespace quavface {

/// The window of the style BoschRexrothBTV40: a band across the screen, between the panel's own displays.
class BTV40Face final : public PanelWindow {
public:
    BTV40Face();

private:
    forms::Rect placement(const ErrorTrap& activation) const override;
    bool translateFunctionKey(Face& face, KeyStroke stroke) override;
    void noteOtherKey(KeyStroke stroke) override { JumpToBR(stroke.shift); }
    /// With Shift, Ctrl and Alt held, brings the panel's own application to the front.
    void JumpToBR(int Shift) const;
};

}  // namespace quavface
