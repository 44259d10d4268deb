/*
 * Shows the text keys as boxes loaded from one hidden pattern, which the constructor sets up
 * before makeKey can load any, and the special keys as three buttons that the window hands in.
 */
#include "faces/hmi/text_key_style.h"

#include "core/support/font_functions.h"

namespace quavface {

TextKeyStyle::TextKeyStyle(const KeyDesign& design, forms::Controls& controls, const Buttons& buttons,
                           std::function<void(int)> onClick)
    : KeyStyle(design), buttons_(buttons) {
    forms::TextKey& pattern = KeyText.design(controls, L"KeyText", nullptr);
    pattern.SetVisible(false);
    pattern.SetFont({L"Arial", 8.25, true});
    KeyText.Click = std::move(onClick);
}

forms::PushControl& TextKeyStyle::key(int index) const {
    if (isTextKey(index)) return KeyText(index);
    // RECALL's button is element 0, and an index outside the three special keys makes at() throw.
    return *buttons_.at(index - KEY_RECALL);
}

void TextKeyStyle::makeKey(int index, const forms::Rect& bounds, const std::wstring& fontName) {
    // Loading happens once per index; a repeated call only moves and restyles the key.
    if (isTextKey(index) && !KeyText.contains(index)) KeyText.Load(index);
    forms::PushControl& made = key(index);
    made.Move(bounds);
    FontFunctions::setFont(made, fontName);
    made.SetAppearance(forms::PushControl::kRaised);
    // A special key stays hidden until paintSpecialKey enables it.
    made.SetVisible(isTextKey(index));
}

void TextKeyStyle::paintTextKey(int index, const std::wstring& caption, bool enabled, bool selected) {
    forms::TextKey& box = KeyText(index);
    const Color text = enabled ? kButtonText : kGrayText;
    box.SetText(caption);
    box.SetBackColor(selected ? kHighlight : kTextKeyColor);
    // Selection wins over the disabled state: a selected key has the highlight colours even when
    // it is disabled.
    box.SetForeColor(selected ? kHighlightText : text);
}

// Shown, the button keeps its place in the z-order, behind a mask pushed since.
void TextKeyStyle::paintSpecialKey(int index, bool enabled, bool /*selected*/) {
    key(index).SetVisible(enabled);
    noteEnabled(index, enabled);
}

}  // namespace quavface
