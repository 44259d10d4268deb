#pragma once

#include "forms/control.h"
#include "platform/desktop.h"

namespace quavface::forms {

/// A native field that the user types into.
class EditControl : public Control, protected WidgetEvents {
public:
    std::wstring Text() const { return edit_ ? edit_->text() : text_; }
    void SetText(const std::wstring& text);

    /// Setting the code or the character to 0 discards it.
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;

protected:
    explicit EditControl(EditKind kind);

    void keyDown(int& keyCode, int shift) override { raise(KeyDown, keyCode, shift); }
    void keyPress(int& character) override { raise(KeyPress, character); }

    /// Null once the control is removed.
    EditWidget* edit() const { return edit_; }

private:
    std::unique_ptr<Widget> createWidget(Widget& parent) override;
    void created() override { lookChanged(); }
    void removing() override;
    void lookChanged() override;

    EditKind kind_;
    EditWidget* edit_ = nullptr;
    std::wstring text_;  ///< while there is no widget
};

}  // namespace quavface::forms
