/*
 * Draws a push key from its text, appearance and pressed state, and copies these design
 * properties, except the pressed state, between keys.
 */
#include "forms/button.h"

#include "forms/drawing.h"

namespace quavface::forms {

void PushControl::copyDesign(const PushControl& design) {
    Control::copyDesign(design);
    setText(design.text_);
    SetAppearance(design.appearance_);
}

void PushControl::draw(Painter& painter, const PixelRect& area) const {
    const auto atRest = appearance_ == kFlat ? Relief::Flat : Relief::Raised;
    // Pressed wins over the appearance, so even a flat key looks sunken while it is held.
    drawKeyFace(painter, area, BackColor(), pressed() ? Relief::Sunken : atRest, 2);
    painter.drawText(keyTextArea(area, pressed()), text_, Font(), Enabled() ? ForeColor() : kGrayText,
                     TextLayout::Centred);
}

}  // namespace quavface::forms
