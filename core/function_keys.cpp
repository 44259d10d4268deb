/*
 * Translates key strokes into soft keys and back. With function keys, softKeyOf searches through
 * the results of strokeOf, so the two directions agree; old hosts have a code range of their own.
 */
#include "core/function_keys.h"

#include "core/key_set.h"
#include "platform/widgets.h"

namespace quavface {

std::optional<int> softKeyOf(KeyStroke stroke, KeyCodeSet set) {
    if (set == KeyCodeSet::OldHost) {
        constexpr int kOldV0 = 224;
        constexpr int kOldEtc = 232;
        if (stroke.keyCode == kOldEtc) return KEY_ETC;
        // The shift state plays no part here: 226 gives KEY_V0 + 2, which is KEY_V2.
        if (stroke.keyCode >= kOldV0 && stroke.keyCode < kOldEtc) return KEY_V0 + stroke.keyCode - kOldV0;
        return std::nullopt;
    }
    for (int index = 0; index < kKeyCount; ++index) {
        if (strokeOf(index) == stroke) return index;
    }
    return std::nullopt;
}

std::optional<KeyStroke> strokeOf(int keyIdx) {
    // KEY_H2 gives 112 + 2 = 114, which is F3; KEY_V2 is the same key with shift.
    if (isHKey(keyIdx)) return KeyStroke{functionKey(1) + keyIdx - KEY_H0, 0};
    if (isVKey(keyIdx)) return KeyStroke{functionKey(1) + keyIdx - KEY_V0, kShiftMask};
    switch (keyIdx) {
    case KEY_RECALL: return KeyStroke{functionKey(9), 0};
    case KEY_INFO: return KeyStroke{functionKey(12), 0};
    case KEY_ETC: return KeyStroke{functionKey(9), kShiftMask};
    default: return std::nullopt;
    }
}

}  // namespace quavface
