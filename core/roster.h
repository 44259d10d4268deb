#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace quavface {

/// An ordered list of objects that are called, and may change the list, while it is walked.
///
/// A walk goes over a `snapshot`, which costs no copy: it does not see later additions, and skips whoever has
/// left.
template <class T>
class Roster {
public:
    struct Entry {
        std::shared_ptr<T> item;
        bool left = false;  ///< gets no more calls, whether or not it is still listed

        /// The reference to hold during a call; null when there is nobody to call.
        std::shared_ptr<T> callee() const { return left ? nullptr : item; }
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using Entries = std::vector<EntryPtr>;

    std::shared_ptr<const Entries> snapshot() const { return entries_; }
    std::size_t size() const { return entries_->size(); }
    const EntryPtr& operator[](std::size_t position) const { return (*entries_)[position]; }
    bool contains(const EntryPtr& entry) const { return std::ranges::count(*entries_, entry) > 0; }

    /// The first entry of that very object, or null.
    EntryPtr find(const std::shared_ptr<T>& item) const {
        const auto found = std::ranges::find(*entries_, item, &Entry::item);
        return found == entries_->end() ? nullptr : *found;
    }

    EntryPtr insert(std::size_t position, std::shared_ptr<T> item) {
        auto entry = std::make_shared<Entry>(Entry{std::move(item)});
        change([&](Entries& entries) { entries.insert(entries.begin() + position, entry); });
        return entry;
    }

    EntryPtr append(std::shared_ptr<T> item) { return insert(size(), std::move(item)); }

    void remove(EntryPtr entry) {
        entry->left = true;
        // Dropped last: a client's destructor may call back.
        const auto item = std::move(entry->item);
        change([&](Entries& entries) { std::erase(entries, entry); });
    }

    /// Starts a new empty list: whoever is listed gets no more calls.
    void clear() {
        const auto gone = std::exchange(entries_, std::make_shared<Entries>());
        // Dropped last, as in `remove`.
        std::vector<std::shared_ptr<T>> items;
        for (const auto& entry : *gone) {
            entry->left = true;
            items.push_back(std::move(entry->item));
        }
    }

private:
    template <class Change>
    void change(Change apply) {
        if (entries_.use_count() > 1) entries_ = std::make_shared<Entries>(*entries_);
        apply(*entries_);
    }

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace quavface
