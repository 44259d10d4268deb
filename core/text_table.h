#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/arena.h"

namespace quavface {

/// Texts under the ids they were written with.
///
/// A language file brings a hundred thousand of them at once, and the next language drops them all at once.
/// So they share a few large blocks, which the next language fills again, instead of taking two allocations
/// each. And an id in plain decimal, as nearly all are, is kept as its number: the next id in the file then
/// lands next to the last one, where a hash of its text would send every insertion to another part of memory.
class TextTable {
public:
    TextTable() { free(); }
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    std::size_t size() const { return ids_->byNumber.size() + ids_->byText.size(); }

    /// Drops every text, and keeps the memory for `expected` new ones.
    void clear(std::size_t expected);
    /// Drops every text, and gives the memory back.
    void free();

    /// Stores the text unless the id has one already; whether it did.
    bool add(std::wstring_view id, std::wstring_view text);
    /// Stores the text in place of the one the id has.
    void replace(std::wstring_view id, std::wstring_view text);

    /// The text of the id written as this number in plain decimal.
    std::optional<std::wstring_view> find(std::int64_t id) const;

    /// Replaces every text by what `change` makes of it.
    template <class Change>
    void transform(Change change) {
        for (auto& [id, text] : ids_->byNumber) text = keep(change(text));
        for (auto& [id, text] : ids_->byText) text = keep(change(text));
    }

private:
    struct Ids {
        explicit Ids(std::pmr::memory_resource* memory) : byNumber(memory), byText(memory) {}

        std::pmr::unordered_map<std::int64_t, std::wstring_view> byNumber;
        std::pmr::unordered_map<std::wstring_view, std::wstring_view> byText;  ///< all other ids
    };

    /// A copy in the table's own memory.
    std::wstring_view keep(std::wstring_view text);

    Arena memory_;
    std::optional<Ids> ids_;  ///< its nodes lie in `memory_`, and so it goes first
};

}  // namespace quavface
