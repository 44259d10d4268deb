#pragma once

#include "forms/controls.h"
#include "forms/painted_control.h"

namespace quavface::forms {

/// A control that is made of controls; its form does not list them. When it is added it takes its design
/// size, and then runs `createControls` and a first `UserControl_Resize`.
class UserControl : public PaintedControl {
public:
    forms::Controls& Controls() { return controls_; }
    Twips ScaleWidth() const { return Width(); }
    Twips ScaleHeight() const { return Height(); }

    /// A focus that is inside stays; otherwise the first control that can take it does, or the user control.
    void SetFocus() override;

protected:
    UserControl(Twips designWidth, Twips designHeight);

    virtual void createControls() {}
    virtual void UserControl_Resize() {}

private:
    void created() final;
    void removing() final { controls_.close(); }
    void moved(const Rect& before) final;
    void collectTabStops(forms::Controls::List& stops) final;
    void draw(Painter& painter, const PixelRect& area) const final { painter.fill(area, BackColor()); }

    Rect design_;
    forms::Controls controls_;
    bool designed_ = false;
};

}  // namespace quavface::forms
