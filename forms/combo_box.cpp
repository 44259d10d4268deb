/*
 * Keeps the list and the last chosen position beside the text of the edit field. The position
 * counts only while the text still equals that item, so typing needs no extra bookkeeping.
 */
#include "forms/combo_box.h"

#include "platform/error.h"

namespace quavface::forms {

void ComboBox::AddItem(const std::wstring& text, std::int32_t data) {
    items_.push_back(text);
    data_.push_back(data);
    if (edit()) edit()->setItems(items_);
}

int ComboBox::ListIndex() const {
    return chosen_ >= 0 && items_[chosen_] == Text() ? chosen_ : -1;
}

void ComboBox::SetListIndex(int index) {
    if (index == ListIndex()) return;
    // `List` raises its error for a bad index before text or position has changed.
    SetText(index == -1 ? std::wstring() : List(index));
    chosen_ = index;
    // Raised last, so that the handler already finds the new position.
    if (index != -1) raise(Click);
}

void ComboBox::keyDown(int& keyCode, int shift) {
    constexpr int kDeleteKey = 46;
    // A key code of 0 means the key is swallowed.
    if (style_ == kDropDownList && keyCode == kDeleteKey) keyCode = 0;
    if (keyCode != 0) EditControl::keyDown(keyCode, shift);
}

void ComboBox::keyPress(int& character) {
    if (style_ == kDropDownList) character = 0;
    if (character != 0) EditControl::keyPress(character);
}

void ComboBox::itemChosen(int index) {
    chosen_ = index;
    raise(Click);
}

int ComboBox::checked(int index) const {
    if (index < 0 || index >= ListCount()) throw Error(Fault::InvalidPropertyValue);
    return index;
}

}  // namespace quavface::forms
