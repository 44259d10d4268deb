#include "platform/headless/ini_section.h"

#include <algorithm>

#include "platform/text.h"

namespace quavface::headless {
namespace {

constexpr auto npos = std::wstring_view::npos;
constexpr std::wstring_view kLineEnd = L"\r\n";

std::wstring_view stripped(std::wstring_view text) {
    const auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::wstring_view unquoted(std::wstring_view text) {
    const bool quoted =
        text.size() >= 2 && text.front() == text.back() && (text.front() == L'"' || text.front() == L'\'');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

IniSection::IniSection(std::wstring_view text, std::wstring_view name) : text_(text), name_(stripped(name)) {
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find_first_of(kLineEnd, start), text.size());
        const auto line = text.substr(start, end - start);
        const auto content = stripped(line);
        if (content.starts_with(L'[')) {
            if (end_) return;
            if (equalsIgnoringCase(stripped(content.substr(1, content.find(L']') - 1)), name_)) end_ = end;
        } else if (const auto sign = line.find(L'='); end_ && sign != npos && !content.starts_with(L';')) {
            entries_.push_back({stripped(line.substr(0, sign)), line.substr(sign + 1)});
            end_ = end;
        }
    }
}

std::vector<std::wstring_view> IniSection::keys() const {
    std::vector<std::wstring_view> keys;
    for (const auto& entry : entries_) {
        if (!entry.key.empty()) keys.push_back(entry.key);
    }
    return keys;
}

std::optional<std::wstring_view> IniSection::value(std::wstring_view key) const {
    const auto* entry = find(key);
    if (!entry) return std::nullopt;
    return unquoted(stripped(entry->rawValue));
}

std::wstring IniSection::textWith(std::wstring_view key, std::wstring_view value) const {
    std::wstring text(text_);
    if (const auto* entry = find(key)) {
        return text.replace(entry->rawValue.data() - text_.data(), entry->rawValue.size(), value);
    }
    const auto line = join(kLineEnd, stripped(key), L'=', value);
    if (end_) return text.insert(*end_, line);
    if (!text.empty() && !text.ends_with(L'\n')) text += kLineEnd;
    return join(text, L'[', name_, L']', line, kLineEnd);
}

const IniSection::Entry* IniSection::find(std::wstring_view key) const {
    const auto entry = std::ranges::find_if(
        entries_, [name = stripped(key)](const Entry& each) { return equalsIgnoringCase(each.key, name); });
    return entry == entries_.end() ? nullptr : &*entry;
}

}  // namespace quavface::headless
