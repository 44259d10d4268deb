#include "forms/shortcut.h"

#include <span>

#include "platform/text.h"
#include "platform/widgets.h"

namespace quavface::forms {
namespace {

struct Named {
    std::wstring_view name;
    int value;
};

constexpr Named kModifiers[] = {
    {L"SHIFT", kShiftMask}, {L"UMSCHALT", kShiftMask}, {L"CTRL", kCtrlMask},
    {L"STRG", kCtrlMask},   {L"ALT", kAltMask},
};

constexpr Named kKeys[] = {
    {L"BACKSPACE", 8}, {L"BKSP", 8},  {L"TAB", 9},     {L"ENTER", 13}, {L"EINGABE", 13}, {L"ESC", 27},
    {L"SPACE", 32},    {L"PGUP", 33}, {L"PGDN", 34},   {L"END", 35},   {L"ENDE", 35},    {L"HOME", 36},
    {L"POS1", 36},     {L"LEFT", 37}, {L"UP", 38},     {L"RIGHT", 39}, {L"DOWN", 40},    {L"INS", 45},
    {L"INSERT", 45},   {L"DEL", 46},  {L"DELETE", 46}, {L"EINFG", 45}, {L"ENTF", 46},
};

/// 0 for an unknown name.
int lookUp(std::span<const Named> table, std::wstring_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) return entry.value;
    }
    return 0;
}

int keyCodeOf(std::wstring_view name) {
    constexpr int kF1 = 112;
    constexpr int kFunctionKeys = 24;
    if (name.size() == 1 && contains(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", name)) return name[0];
    for (int number = 1; number <= kFunctionKeys; ++number) {
        if (name == join(L'F', number)) return kF1 + number - 1;
    }
    return lookUp(kKeys, name);
}

}  // namespace

std::optional<Shortcut> parseShortcut(std::wstring_view text) {
    if (text.empty()) return std::nullopt;
    const auto upper = toUpper(text);
    auto names = split(upper, L'+');
    Shortcut shortcut{keyCodeOf(trim(names.back()))};
    if (shortcut.keyCode == 0) return std::nullopt;
    names.pop_back();
    for (const auto name : names) {
        const int mask = lookUp(kModifiers, trim(name));
        if (mask == 0) return std::nullopt;
        shortcut.shift |= mask;
    }
    return shortcut;
}

}  // namespace quavface::forms
