#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quavface::headless {

/// One section of the text of an INI file, found as the private-profile functions find it: the first of its
/// name, whatever the case. It points into the text.
class IniSection {
public:
    IniSection(std::wstring_view text, std::wstring_view name);

    std::vector<std::wstring_view> keys() const;
    /// Without the blanks and the quotes around it.
    std::optional<std::wstring_view> value(std::wstring_view key) const;
    /// The whole text with one key changed or added, and all else as it was.
    std::wstring textWith(std::wstring_view key, std::wstring_view value) const;

private:
    struct Entry {
        std::wstring_view key;
        /// All that follows the equals sign on the line.
        std::wstring_view rawValue;
    };

    const Entry* find(std::wstring_view key) const;

    std::wstring_view text_;
    std::wstring_view name_;
    std::vector<Entry> entries_;
    /// The end of the section's last entry, or of its header; nothing when the text lacks the section.
    std::optional<std::size_t> end_;
};

}  // namespace quavface::headless
