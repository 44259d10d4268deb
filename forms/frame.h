#pragma once

#include "forms/painted_control.h"

namespace quavface::forms {

/// A container. Its border takes nothing from the area of the controls inside it.
class Frame final : public PaintedControl {
public:
    Frame() : PaintedControl({.hasFont = true}) {}

    std::wstring TypeName() const override { return L"Frame"; }

    void SetBorder(bool border) { restyle(border_, border); }

    void copyDesign(const Frame& design);

private:
    void draw(Painter& painter, const PixelRect& area) const override;

    bool border_ = false;
};

}  // namespace quavface::forms
