#pragma once

#include <cstdint>

#include "forms/edit_control.h"

namespace quavface::forms {

/// A field with a list; choosing an item raises `Click`.
class ComboBox final : public EditControl {
public:
    static constexpr int kDropDown = 0;
    static constexpr int kSimple = 1;        ///< layouts scale its height too
    static constexpr int kDropDownList = 2;  ///< takes no typing

    explicit ComboBox(int style = kDropDown) : EditControl(EditKind::ComboBox), style_(style) {}

    std::wstring TypeName() const override { return L"UniCombo"; }
    int Style() const { return style_; }

    void AddItem(const std::wstring& text, std::int32_t data = 0);
    int ListCount() const { return static_cast<int>(items_.size()); }
    /// Both raise an `Error` for a position outside the list.
    const std::wstring& List(int index) const { return items_[checked(index)]; }
    std::int32_t ItemData(int index) const { return data_[checked(index)]; }

    /// -1 when no item was chosen, or the text was changed since.
    int ListIndex() const;
    /// Shows that item and raises `Click`; -1 empties the field.
    void SetListIndex(int index);

private:
    void keyDown(int& keyCode, int shift) override;
    void keyPress(int& character) override;
    void itemChosen(int index) override;
    int checked(int index) const;

    int style_;
    std::vector<std::wstring> items_;
    std::vector<std::int32_t> data_;
    int chosen_ = -1;
};

}  // namespace quavface::forms
