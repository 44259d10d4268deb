#pragma once

#include <string>

namespace quavface {

/// A key text with its first double blank as a line break; the first line keeps one of the blanks.
std::wstring twoLineCaption(std::wstring keyText);

/// The `State` of a soft key. Selected wins over disabled.
int softKeyState(bool isEnabled, bool isSelected);

}  // namespace quavface
