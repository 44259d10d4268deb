#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/variant.h"

namespace quavface {

enum KeyCodes : std::int32_t {
    // clang-format off
    KEY_H0, KEY_H1, KEY_H2, KEY_H3, KEY_H4, KEY_H5, KEY_H6, KEY_H7,
    KEY_V0, KEY_V1, KEY_V2, KEY_V3, KEY_V4, KEY_V5, KEY_V6, KEY_V7,
    KEY_RECALL, KEY_INFO, KEY_ETC,
    // clang-format on
};

constexpr int kKeyCount = KEY_ETC + 1;
constexpr int kKeysPerBar = 8;

constexpr bool isKey(int index) {
    return index >= KEY_H0 && index <= KEY_ETC;
}
constexpr bool isHKey(int index) {
    return index >= KEY_H0 && index <= KEY_H7;
}
constexpr bool isVKey(int index) {
    return index >= KEY_V0 && index <= KEY_V7;
}
/// One of the sixteen keys that show a text.
constexpr bool isTextKey(int index) {
    return isHKey(index) || isVKey(index);
}

struct KeyData {
    std::wstring KeyText;      ///< a double blank is a line break
    std::int32_t EventId = 0;  ///< 0: no event
    Variant EventTag;
    std::wstring KeyIcon;
    std::wstring KeyTooltip;
    bool IsEnabled = false;
    bool IsSelected = false;

    bool operator==(const KeyData&) const = default;
};

struct KeySet {
    std::array<KeyData, kKeyCount> Key;
    std::wstring ActiveLanguage;  ///< when the set was saved

    bool operator==(const KeySet&) const = default;
};

}  // namespace quavface
