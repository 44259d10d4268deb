#include "forms/frame.h"

#include "forms/drawing.h"

namespace quavface::forms {

void Frame::copyDesign(const Frame& design) {
    Control::copyDesign(design);
    SetBorder(design.border_);
}

void Frame::draw(Painter& painter, const PixelRect& area) const {
    painter.fill(area, BackColor());
    if (border_) drawEdge(painter, area, kButtonShadow, kButtonShadow);
}

}  // namespace quavface::forms
