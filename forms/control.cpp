/*
 * Keeps a control's properties apart from the widget that shows them. Setters record the value
 * first and then pass it on through `withWidget`, which does nothing without a widget, so
 * properties can be set before `place` and after `release`. Calls to the widget may run code that
 * removes the control, hence the repeated looks at `placed_`.
 */
#include "forms/control.h"

#include <utility>

#include "forms/form.h"
#include "platform/error.h"

namespace quavface::forms {
namespace {

/// A widget that is still in a call when its control is removed goes later, but always before its parent.
struct WidgetDeleter {
    // A shared pointer keeps its deleter until the deletion is done, so these references hold the
    // container and the parent widget at least that long.
    std::shared_ptr<Control> container;
    std::shared_ptr<Widget> parent;

    void operator()(Widget* widget) const { delete widget; }
};

}  // namespace

Control::Control(const Defaults& defaults)
    : visible_(defaults.visible),
      takesFocus_(defaults.takesFocus),
      tabStop_(defaults.takesFocus),
      backColor_(defaults.backColor),
      foreColor_(defaults.foreColor) {
    if (defaults.hasFont) font_.emplace();
}

void Control::place(const std::shared_ptr<Widget>& parent) {
    // Set before the widget is made, so that a `release` from inside `createWidget` can clear it
    // again and the new widget is dropped.
    placed_ = true;
    // Creating a hosted control runs its code, which may have removed it again.
    if (auto widget = createWidget(*parent); widget && placed_) {
        widget_ = {widget.release(), WidgetDeleter{Container(), parent}};
    }
    if (placed_) created();
    // Comes after `created`, so the control is set up before it is seen.
    if (visible_) withWidget([](Widget& widget) { widget.setVisible(true); });
}

void Control::release() {
    // Cleared first, which silences `raise`; `removing` still finds the form and the widget.
    placed_ = false;
    removing();
    form_.reset();
    widget_.reset();
}

void Control::Move(Rect bounds) {
    if (bounds == bounds_) return;
    // Stored before any call out, so a nested `Move` starts from the new bounds.
    const auto before = std::exchange(bounds_, bounds);
    const auto alive = keepAlive();
    withWidget([&](Widget& widget) {
        const auto pixels = toPixels(bounds);
        // A change too small to alter the pixels spares the widget, but `moved` still hears of it.
        if (std::exchange(pixels_, pixels) != pixels) widget.setBounds(pixels);
    });
    // Asked only now, as `setBounds` may have removed the control.
    if (placed_) moved(before);
}

void Control::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    withWidget([&](Widget& widget) { widget.setVisible(visible); });
}

void Control::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    lookChanged();
    withWidget([&](Widget& widget) { widget.setEnabled(enabled); });
}

void Control::SetToolTipText(const std::wstring& text) {
    if (text == toolTip_) return;
    toolTip_ = text;
    withWidget([&](Widget& widget) { widget.setToolTip(toolTip_); });
}

Font Control::Font() const {
    if (!font_) throw Error(Fault::NotSupported);
    return *font_;
}

void Control::SetFont(const quavface::Font& font) {
    if (!font_) throw Error(Fault::NotSupported);
    restyle(*font_, font);
}

Color Control::ambientColor() const {
    // The container may in turn ask its own container, so the colour comes from the nearest one
    // outwards that has its own, or else from the form.
    if (const auto container = Container()) return container->BackColor();
    const auto form = Parent();
    return form ? form->BackColor() : kButtonFace;
}

void Control::ZOrder() {
    withWidget([](Widget& widget) { widget.bringToFront(); });
}

void Control::sendToBack() {
    withWidget([](Widget& widget) { widget.sendToBack(); });
}

bool Control::CanTakeFocus() const {
    if (!takesFocus_ || !widget_ || !visible_ || !enabled_) return false;
    // The control's own flags say nothing of its surroundings: an enabled field in a disabled
    // frame is refused here.
    for (auto outer = Container(); outer; outer = outer->Container()) {
        if (!outer->visible_ || !outer->enabled_) return false;
    }
    const auto form = Parent();
    return form && form->Visible() && form->Enabled();
}

void Control::SetFocus() {
    if (!CanTakeFocus()) throw Error(Fault::InvalidCall);
    withWidget([](Widget& widget) { widget.focus(); });
}

void Control::collectTabStops(std::vector<std::shared_ptr<Control>>& stops) {
    // `TabStop` governs only the tab order; a control without it can still get the focus through
    // `SetFocus`.
    if (tabStop_ && CanTakeFocus()) stops.push_back(share(this));
}

void Control::Refresh() {
    withWidget([](Widget& widget) { widget.repaint(true); });
}

void Control::copyDesign(const Control& design) {
    // The look is assigned directly and reported once by `lookChanged`. The other properties go
    // through their setters, which also reach the widget. Visibility is not copied, so a copy of a
    // hidden design element keeps its own setting.
    backColor_ = design.backColor_;
    foreColor_ = design.foreColor_;
    font_ = design.font_;
    tabStop_ = design.tabStop_;
    lookChanged();
    Move(design.bounds_);
    SetEnabled(design.enabled_);
    SetToolTipText(design.toolTip_);
}

}  // namespace quavface::forms
