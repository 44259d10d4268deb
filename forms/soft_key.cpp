#include "forms/soft_key.h"

#include <algorithm>

namespace quavface::forms {

// The states differ in relief as well as in colour, for panels with a poor screen.
SoftKey::Look SoftKey::look() const {
    if (state_ == kSelected) {
        return vrmColoring_ ? Look{kHighlight, kHighlightText, Relief::Sunken}
                            : Look{activeBackColor_, activeForeColor_, Relief::Sunken};
    }
    if (state_ == kDisabled) {
        const Color face = blend(BackColor(), 0xA0A0A0, 45);
        return {face, blend(ForeColor(), face, 45), Relief::Flat};
    }
    return {BackColor(), ForeColor(), Relief::Raised};
}

void SoftKey::draw(Painter& painter, const PixelRect& area) const {
    auto [face, text, relief] = look();
    const bool down = pressed() && state_ != kDisabled;
    if (down) {
        face = blend(face, text, 20);
        relief = Relief::Sunken;
    }
    const int border = std::clamp(borderWidth_, 1, std::max(1, std::min(area.width, area.height) / 16));
    drawKeyFace(painter, area, face, relief, border);
    if (picture_) painter.drawPicture(fitted(picture_->size(), inset(area, border, border)), *picture_);
    painter.drawText(keyTextArea(area, down), caption_, Font(), text, TextLayout::Centred);
}

}  // namespace quavface::forms
