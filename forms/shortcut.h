#pragma once

#include <optional>
#include <string_view>

namespace quavface::forms {

struct Shortcut {
    int keyCode = 0;
    int shift = 0;

    bool operator==(const Shortcut&) const = default;
};

/// The key of a text such as "Ctrl+O" or "Strg+Umschalt+F5", in English or German and in any case.
std::optional<Shortcut> parseShortcut(std::wstring_view text);

}  // namespace quavface::forms
