#include "forms/progress_bar.h"

#include <cmath>
#include <utility>

#include "forms/drawing.h"
#include "platform/error.h"

namespace quavface::forms {

void ProgressBar::SetValue(double value) {
    if (!(value >= 0 && value <= kMax)) throw Error(Fault::InvalidPropertyValue);
    if (std::exchange(value_, value) != value) Refresh();
}

void ProgressBar::draw(Painter& painter, const PixelRect& area) const {
    painter.fill(area, BackColor());
    drawEdge(painter, area, kButtonShadow, kButtonHighlight);
    auto bar = inset(area, 2, 2);
    bar.width = static_cast<int>(std::lround(bar.width * value_ / kMax));
    if (bar.width > 0) painter.fill(bar, ForeColor());
}

}  // namespace quavface::forms
