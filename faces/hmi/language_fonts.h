#pragma once

#include <string>

#include "core/window/window_traits.h"

namespace quavface {

/// The font that shows a language, by its code in any case. An unknown code is logged as an error of
/// `window`, and gets the default font.
std::wstring GetFontForLanguage(const std::wstring& Lang, const WindowTraits& window);

}  // namespace quavface
