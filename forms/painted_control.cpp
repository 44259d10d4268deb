#include "forms/painted_control.h"

#include <utility>

#include "platform/desktop.h"
#include "platform/platform.h"

namespace quavface::forms {

std::unique_ptr<Widget> PaintedControl::createWidget(Widget& parent) {
    return platform().desktop->createCanvas(parent, *this);
}

void PaintedControl::lookChanged() {
    withWidget([](Widget& widget) { widget.repaint(false); });
}

void PaintedControl::mouseDown(const MouseEvent& event) {
    const auto alive = keepAlive();
    const bool left = event.button == MouseButton::Left;
    if (left && event.second && DblClick) return raise(DblClick);
    if (left) {
        pressed_ = true;
        pressedChanged();
    }
    raise(MouseDown, event);
}

void PaintedControl::mouseUp(const MouseEvent& event) {
    const auto alive = keepAlive();
    const bool released = event.button == MouseButton::Left && std::exchange(pressed_, false);
    if (released) pressedChanged();
    raise(MouseUp, event);
    if (released && event.inside && Visible() && Enabled()) raise(Click);
}

}  // namespace quavface::forms
