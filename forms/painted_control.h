#pragma once

#include "forms/control.h"

namespace quavface::forms {

/// A control that paints itself on a canvas, and makes clicks of the mouse's presses and releases.
class PaintedControl : public Control, private WidgetEvents {
protected:
    using Control::Control;

    /// Covers the whole area.
    virtual void draw(Painter& painter, const PixelRect& area) const = 0;
    /// The left button went down on the control, or came up again.
    virtual void pressedChanged() {}
    bool pressed() const { return pressed_; }

    /// Paints another control, to show through this one.
    static void drawOther(const PaintedControl& other, Painter& painter, const PixelRect& area) {
        other.draw(painter, area);
    }

    void lookChanged() override;

private:
    std::unique_ptr<Widget> createWidget(Widget& parent) final;
    void paint(Painter& painter, PixelSize size) final { draw(painter, {0, 0, size.width, size.height}); }
    void mouseDown(const MouseEvent& event) final;
    void mouseUp(const MouseEvent& event) final;

    bool pressed_ = false;
};

}  // namespace quavface::forms
