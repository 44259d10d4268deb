#pragma once

#include "faces/panel/panel_window.h"

namespace quavface {

/// The window of the style MTX: in the screen's top left corner, with the size that Face.ini keeps.
class MTXFace final : public PanelWindow {
public:
    MTXFace();

private:
    void createControls() override;
    void Form_Resize() override;
    forms::Rect placement(const ErrorTrap& activation) const override { return storedPlacement(activation); }
    void moveTo(const forms::Rect& place, const ErrorTrap& activation) override;
    bool translateFunctionKey(Face& face, KeyStroke stroke) override;
};

}  // namespace quavface
