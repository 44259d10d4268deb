/*
 * Drives the keys of a window by index and leaves the drawing to the derived style. The design
 * decides which indexes exist and where they stand; make must run before setFonts, which asks
 * key() for the controls made there.
 */
#include "faces/hmi/key_style.h"

#include "core/support/font_functions.h"
#include "core/window/key_look.h"
#include "platform/text.h"

namespace quavface {

void KeyStyle::make(const std::wstring& fontName) {
    for (int index = 0; index < kKeyCount; ++index) {
        if (design_.has(index)) makeKey(index, design_.placeOf(index), fontName);
    }
}

void KeyStyle::paint(int index, const std::wstring& text, bool enabled, bool selected) {
    if (!design_.has(index)) return;
    if (!isTextKey(index)) return paintSpecialKey(index, enabled, selected);
    paintTextKey(index, design_.breaksLines ? twoLineCaption(text) : text, enabled, selected);
    // Judged by the text as given: blanks alone hide the key, and the next paint with a real text
    // shows it again.
    if (design_.hidesBlankKeys) key(index).SetVisible(!trim(text).empty());
}

void KeyStyle::setFonts(const std::wstring& name, double size) const {
    for (int index = design_.firstTextKey; index <= design_.lastTextKey; ++index) {
        FontFunctions::setFont(key(index), name);
        FontFunctions::setFontSize(key(index), size);
    }
}

}  // namespace quavface
