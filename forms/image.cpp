#include "forms/image.h"

#include "forms/drawing.h"
#include "platform/desktop.h"
#include "platform/platform.h"

namespace quavface::forms {

PicturePtr LoadPicture(const std::wstring& path) {
    return path.empty() ? nullptr : platform().desktop->loadPicture(path);
}

void Image::copyDesign(const Image& design) {
    Control::copyDesign(design);
    SetPicture(design.picture_);
    SetStretch(design.stretch_);
}

void Image::draw(Painter& painter, const PixelRect& area) const {
    painter.fill(area, BackColor());
    if (picture_) painter.drawPicture(stretch_ ? area : fitted(picture_->size(), area), *picture_);
}

void Image::lookChanged() {
    PaintedControl::lookChanged();
    changed_.raise();
}

}  // namespace quavface::forms
