#pragma once

#include <optional>

namespace quavface {

/// The virtual-key code of F1 to F12.
constexpr int functionKey(int number) {
    return 111 + number;
}

struct KeyStroke {
    int keyCode;
    int shift;

    bool operator==(const KeyStroke&) const = default;
};

/// Hosts up to version 4 have key codes of their own, and only for the V keys and ETC.
enum class KeyCodeSet { FunctionKeys, OldHost };

/// The soft key that a key stroke presses.
std::optional<int> softKeyOf(KeyStroke stroke, KeyCodeSet set);

/// The function key that presses a soft key.
std::optional<KeyStroke> strokeOf(int keyIdx);

}  // namespace quavface
