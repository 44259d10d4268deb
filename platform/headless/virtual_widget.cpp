#include "platform/headless/virtual_widget.h"

#include <algorithm>

namespace quavface::headless {

VirtualWidget::VirtualWidget(Widget* parent, WidgetEvents* events)
    : parent_(dynamic_cast<VirtualWidget*>(parent)), events_(events) {
    bringToFront();
}

VirtualWidget::~VirtualWidget() {
    giveUpFocus();
    if (parent_) std::erase(parent_->children_, this);
}

void VirtualWidget::setVisible(bool value) {
    visible = value;
    if (!visible) giveUpFocus();
}

void VirtualWidget::setEnabled(bool value) {
    enabled = value;
    if (!enabled) giveUpFocus();
}

void VirtualWidget::bringToFront() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

void VirtualWidget::sendToBack() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

bool VirtualWidget::hasFocus() const {
    const VirtualWidget* window = this;
    while (window->parent_) window = window->parent_;
    const VirtualWidget* widget = window->focused_;
    while (widget && widget != this) widget = widget->parent_;
    return widget != nullptr;
}

void VirtualWidget::giveUpFocus() {
    if (parent_ && VirtualWidget::hasFocus()) root().focused_ = &root();
}

VirtualWidget& VirtualWidget::widgetAt(int x, int y, bool forMouse) {
    for (auto* child : children_) {
        if (child->visible && (child->enabled || !forMouse) && covers(child->bounds, x, y)) {
            return child->widgetAt(x - child->bounds.left, y - child->bounds.top, forMouse);
        }
    }
    return *this;
}

RecordedPainting VirtualWidget::painting() const {
    RecordedPainting painting;
    if (events_) events_->paint(painting, {bounds.width, bounds.height});
    return painting;
}

void VirtualWidget::mouseDown(const MouseEvent& event) {
    if (events_) events_->mouseDown(event);
}

void VirtualWidget::mouseUp(const MouseEvent& event) {
    if (events_) events_->mouseUp(event);
}

bool VirtualEdit::keyDown(int keyCode, int shift) {
    events().keyDown(keyCode, shift);
    return keyCode != 0;
}

void VirtualEdit::character(wchar_t typed) {
    const auto self = watch();
    int code = typed;
    events().keyPress(code);
    if (self.expired()) return;
    if (code == L'\b' && !text_.empty()) text_.pop_back();
    if (code >= L' ') text_ += static_cast<wchar_t>(code);
}

void VirtualEdit::choose(int index) {
    text_ = items.at(index);
    events().itemChosen(index);
}

bool VirtualHosted::keyDown(int keyCode, int shift) {
    keys.emplace_back(keyCode, shift);
    return true;
}

}  // namespace quavface::headless
