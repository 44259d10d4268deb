#include "platform/win32/desktop/menu_bar.h"

#include <algorithm>

#include "platform/win32/handle.h"

namespace quavface::win32 {
namespace {

using OwnedMenu = Handle<HMENU, DestroyMenu>;

void fill(HMENU menu, const std::vector<MenuEntry>& entries) {
    while (DeleteMenu(menu, 0, MF_BYPOSITION)) {
    }
    for (const MenuEntry& entry : entries) {
        if (entry.caption == L"-") {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT state = (entry.checked ? MF_CHECKED : 0) | (entry.enabled ? 0 : MF_GRAYED);
        const auto text = entry.shortcut.empty() ? entry.caption : entry.caption + L'\t' + entry.shortcut;
        if (entry.children.empty()) {
            AppendMenuW(menu, state, entry.id, text.c_str());
        } else {
            HMENU submenu = CreatePopupMenu();
            fill(submenu, entry.children);
            AppendMenuW(menu, state | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
        }
    }
}

bool looksAlikeInBar(const MenuEntry& a, const MenuEntry& b) {
    return a.id == b.id && a.caption == b.caption && a.shortcut == b.shortcut && a.checked == b.checked &&
           a.enabled == b.enabled && a.children.empty() == b.children.empty();
}

}  // namespace

void updateMenuBar(HWND window, const std::vector<MenuEntry>& shown, const std::vector<MenuEntry>& wanted) {
    // Most changes are inside a submenu; the bar is then left alone, and does not flicker.
    if (std::ranges::equal(shown, wanted, looksAlikeInBar)) {
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            HMENU submenu = GetSubMenu(GetMenu(window), static_cast<int>(i));
            if (submenu && shown[i] != wanted[i]) fill(submenu, wanted[i].children);
        }
        return;
    }
    HMENU bar = wanted.empty() ? nullptr : CreateMenu();
    if (bar) fill(bar, wanted);
    // A window destroys the menu that it has at its end.
    const OwnedMenu replaced(GetMenu(window));
    SetMenu(window, bar);
}

}  // namespace quavface::win32
