/*
 * Keeps texts by id, with the characters and the map nodes in one arena. `plainNumber` decides
 * which map an id belongs to, for storing and for looking up alike, so an id is never in both.
 */
#include "core/text_table.h"

#include <algorithm>

namespace quavface {
namespace {

/// The number whose decimal text `id` is, as `join` would write it: no plus sign, no leading zero, no minus
/// zero.
std::optional<std::int64_t> plainNumber(std::wstring_view id) {
    constexpr std::size_t kMostDigits = 18;  // so that any of them fits
    const bool negative = id.starts_with(L'-');
    const auto digits = id.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
    // "007" and "-0" stay text ids; as numbers they would share an entry with "7" and "0".
    if (digits[0] == L'0' && (digits.size() > 1 || negative)) return std::nullopt;
    std::int64_t value = 0;
    for (const wchar_t digit : digits) {
        if (digit < L'0' || digit > L'9') return std::nullopt;
        value = value * 10 + (digit - L'0');
    }
    return negative ? -value : value;
}

template <class Map, class Key>
auto* found(Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

/// Where the id's text is kept; null when it has none.
template <class Ids>
auto* slot(Ids& ids, std::wstring_view id) {
    if (const auto number = plainNumber(id)) return found(ids.byNumber, *number);
    return found(ids.byText, id);
}

}  // namespace

void TextTable::clear(std::size_t expected) {
    // The maps must go before the rewind, because destroying them still touches their nodes. Views
    // handed out by `find` are invalid afterwards.
    ids_.reset();
    memory_.rewind();
    ids_.emplace(&memory_);
    ids_->byNumber.reserve(expected);
}

void TextTable::free() {
    ids_.reset();
    memory_.release();
    // `ids_` is filled again at once, as the other methods use it without a test.
    ids_.emplace(&memory_);
}

bool TextTable::add(std::wstring_view id, std::wstring_view text) {
    if (const auto number = plainNumber(id)) {
        const auto [entry, isNew] = ids_->byNumber.try_emplace(*number);
        // Copied only for a new id, so a duplicate takes no arena memory for its text.
        if (isNew) entry->second = keep(text);
        return isNew;
    }
    if (ids_->byText.contains(id)) return false;
    // The id is copied too, since the key is only a view and the caller's text may not last.
    ids_->byText.emplace(keep(id), keep(text));
    return true;
}

void TextTable::replace(std::wstring_view id, std::wstring_view text) {
    // `slot` cannot be null here, because `add` refuses only an id that is present. The old
    // characters stay in the arena until `clear` or `free`.
    if (!add(id, text)) *slot(*ids_, id) = keep(text);
}

std::optional<std::wstring_view> TextTable::find(std::int64_t id) const {
    const auto* text = found(ids_->byNumber, id);
    // An id stored with an empty text gives an empty view, not `nullopt`.
    if (!text) return std::nullopt;
    return *text;
}

std::wstring_view TextTable::keep(std::wstring_view text) {
    if (text.empty()) return {};
    auto* copy = static_cast<wchar_t*>(memory_.allocate(text.size() * sizeof(wchar_t), alignof(wchar_t)));
    std::ranges::copy(text, copy);
    return {copy, text.size()};
}

}  // namespace quavface
