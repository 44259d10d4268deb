#include "forms/user_control.h"

#include <algorithm>

namespace quavface::forms {

UserControl::UserControl(Twips designWidth, Twips designHeight)
    : PaintedControl({.hasFont = true, .takesFocus = true}), design_{0, 0, designWidth, designHeight} {}

void UserControl::created() {
    Move(design_);
    controls_.open(*this);
    createControls();
    designed_ = true;
    UserControl_Resize();
}

void UserControl::moved(const Rect& before) {
    if (designed_ && (before.width != Width() || before.height != Height())) UserControl_Resize();
}

void UserControl::SetFocus() {
    auto takers = controls_.snapshot();
    std::erase_if(takers, [](const auto& control) { return !control->CanTakeFocus(); });
    if (takers.empty()) return Control::SetFocus();
    if (std::ranges::none_of(takers, &Control::HasFocus)) takers.front()->SetFocus();
}

void UserControl::collectTabStops(forms::Controls::List& stops) {
    if (TabStop()) std::ranges::copy(controls_.tabStops(), std::back_inserter(stops));
}

}  // namespace quavface::forms
