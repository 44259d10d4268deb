#include "forms/label.h"

#include "forms/drawing.h"

namespace quavface::forms {

void Label::SetBackdrop(const std::shared_ptr<Image>& image, Color withoutPicture) {
    image->SetBackColor(withoutPicture);
    backdropChanged_ = image->changed_.connect([this] { lookChanged(); });
    restyle(backdrop_, image);
}

void Label::moved(const Rect& /*before*/) {
    if (backdrop_) lookChanged();
}

void Label::drawBackdrop(Painter& painter) const {
    const auto own = toPixels(Bounds());
    if (const auto container = std::dynamic_pointer_cast<PaintedControl>(Container())) {
        const auto outer = toPixels(container->Bounds());
        drawOther(*container, painter, {-own.left, -own.top, outer.width, outer.height});
    }
    const auto image = toPixels(backdrop_->Bounds());
    drawOther(*backdrop_, painter, {image.left - own.left, image.top - own.top, image.width, image.height});
}

void Label::draw(Painter& painter, const PixelRect& area) const {
    painter.fill(area, backdrop_ ? ambientColor() : BackColor());
    if (backdrop_) drawBackdrop(painter);
    if (border_) drawEdge(painter, area, kButtonShadow, kButtonHighlight);
    painter.drawText(inset(area, 2 + border_, border_), caption_, Font(), Enabled() ? ForeColor() : kGrayText,
                     layout_);
}

}  // namespace quavface::forms
