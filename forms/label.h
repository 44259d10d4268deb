#pragma once

#include "forms/image.h"
#include "forms/painted_control.h"

namespace quavface::forms {

class Label final : public PaintedControl {
public:
    explicit Label(TextLayout layout = TextLayout::Line)
        : PaintedControl({.hasFont = true}), layout_(layout) {}

    std::wstring TypeName() const override { return L"UniLabel"; }

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption) { restyle(caption_, caption); }
    /// A sunken border.
    void SetBorder(bool border) { restyle(border_, border); }

    /// Lets an image of the same container show through the label. The image gets the colour
    /// `withoutPicture`, on which the text stays readable when the picture is missing.
    void SetBackdrop(const std::shared_ptr<Image>& image, Color withoutPicture = 0x6F3000);

private:
    void draw(Painter& painter, const PixelRect& area) const override;
    void drawBackdrop(Painter& painter) const;
    void moved(const Rect& before) override;

    TextLayout layout_;
    std::wstring caption_;
    bool border_ = false;
    std::shared_ptr<Image> backdrop_;
    Subscription backdropChanged_;
};

}  // namespace quavface::forms
