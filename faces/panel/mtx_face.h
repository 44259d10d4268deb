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
    void placeOnScreen(const ErrorTrap& activation) override;
    bool translateFunctionKey(Face& face, KeyStroke stroke) override;
};

}  // namespace quavface
