#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace host {

/// One thing that the host tells its clients.
struct Item {
    const wchar_t* name;       ///< under DDE
    const wchar_t* shortName;  ///< on the command line and the panel
    const wchar_t* choices;    ///< the panel's buttons, between blanks
    const wchar_t* initial;
};

constexpr std::array kItems{
    Item{L"LANGPREFIX", L"language", L"GR UK", L"UK"},
    Item{L"/Nck/Configuration/accessLevel", L"level", L"0 1 2 3 4 5 6 7", L"3"},
    Item{L"/Nck/Nck/ActApplication", L"application", L"ZUL Machine", L"ZUL"},
    Item{L"/PLC/DATABLOCK/BYTE[c10,108]", L"ready", L"0 8", L"8"},
};

/// The index of the item with that name or short name.
constexpr std::optional<std::size_t> findItem(std::wstring_view name) {
    for (std::size_t index = 0; index < kItems.size(); ++index) {
        if (name == kItems[index].name || name == kItems[index].shortName) return index;
    }
    return {};
}

}  // namespace host
