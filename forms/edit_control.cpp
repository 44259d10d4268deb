#include "forms/edit_control.h"

#include "platform/platform.h"

namespace quavface::forms {

EditControl::EditControl(EditKind kind)
    : Control(
          {.hasFont = true, .takesFocus = true, .backColor = kWindowBackground, .foreColor = kWindowText}),
      kind_(kind) {}

void EditControl::SetText(const std::wstring& text) {
    if (!edit_) {
        text_ = text;
    } else if (edit_->text() != text) {
        edit_->setText(text);
    }
}

std::unique_ptr<Widget> EditControl::createWidget(Widget& parent) {
    auto widget = platform().desktop->createEdit(parent, kind_, *this);
    edit_ = widget.get();
    return widget;
}

void EditControl::removing() {
    text_ = Text();
    edit_ = nullptr;
}

void EditControl::lookChanged() {
    if (edit_) edit_->setLook(Font(), BackColor(), ForeColor());
}

}  // namespace quavface::forms
