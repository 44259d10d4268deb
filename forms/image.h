#pragma once

#include "forms/painted_control.h"

namespace quavface::forms {

/// No picture for an empty name; an `Error` for a file that gives none.
PicturePtr LoadPicture(const std::wstring& path);

/// A picture, on the colour of its container unless it is given one of its own.
class Image final : public PaintedControl {
public:
    Image() : PaintedControl({.backColor = std::nullopt}) {}

    std::wstring TypeName() const override { return L"Image"; }

    const PicturePtr& Picture() const { return picture_; }
    void SetPicture(const PicturePtr& picture) { restyle(picture_, picture); }
    /// Fills the control; otherwise the picture is centred, and never enlarged.
    void SetStretch(bool stretch) { restyle(stretch_, stretch); }

    void copyDesign(const Image& design);

private:
    friend class Label;

    void draw(Painter& painter, const PixelRect& area) const override;
    void moved(const Rect& /*before*/) override { changed_.raise(); }
    void lookChanged() override;

    PicturePtr picture_;
    bool stretch_ = false;
    Signal<> changed_;
};

}  // namespace quavface::forms
