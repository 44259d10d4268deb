#pragma once

#include "platform/desktop.h"
#include "platform/win32/desktop/fonts.h"
#include "platform/win32/desktop/gdi.h"
#include "platform/win32/desktop/native_widget.h"

namespace quavface::win32 {

/// Windows' own edit or combo-box control, filling the widget.
class EditField final : public NativeWidget, public EditWidget {
public:
    EditField(Widget& parent, EditKind kind, WidgetEvents& events);
    ~EditField() override;

    void setEnabled(bool enabled) override;
    void setLook(const Font& font, Color back, Color fore) override;
    std::wstring text() const override;
    void setText(const std::wstring& text) override;
    void setItems(const std::vector<std::wstring>& items) override;

private:
    static LRESULT CALLBACK filterCharacters(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self);
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool receiveKey(const MSG& key) override;
    HWND inputWindow() const override { return field_; }
    bool isCombo() const { return field_ != control_; }
    void fit();
    void chooseItem();

    WidgetEvents& events_;
    HWND control_;
    /// The control itself, or the edit field in a combo box.
    HWND field_;
    SharedFont font_;
    Color back_ = kWindowBackground;
    Color fore_ = kWindowText;
    OwnedBrush brush_;
};

}  // namespace quavface::win32
