/*
 * Works out the caption and state that a soft key shows.
 */
#include "core/window/key_look.h"

#include "forms/soft_key.h"

namespace quavface {

std::wstring twoLineCaption(std::wstring keyText) {
    // "Tool  list" becomes "Tool ", a line break and "list"; later double blanks stay.
    if (const auto pair = keyText.find(L"  "); pair != std::wstring::npos)
        keyText.replace(pair + 1, 1, L"\r\n");
    return keyText;
}

int softKeyState(bool isEnabled, bool isSelected) {
    if (isSelected) return forms::SoftKey::kSelected;
    return isEnabled ? forms::SoftKey::kNormal : forms::SoftKey::kDisabled;
}

}  // namespace quavface
