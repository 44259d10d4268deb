#include "forms/menu.h"

#include <algorithm>

#include "forms/form.h"
#include "platform/error.h"
#include "platform/scope_exit.h"
#include "platform/text.h"

namespace quavface::forms {
namespace {

constexpr int kIdCount = 65535;

Error notFound(const std::wstring& key) {
    return {Fault::InvalidCall, join(L"Menu item '", key, L"' not found")};
}

MenuItem::List::iterator positionOf(MenuItem::List& siblings, const std::wstring& key) {
    const auto found = std::ranges::find(siblings, key, &MenuItem::Key);
    if (found == siblings.end()) throw notFound(key);
    return found;
}

}  // namespace

std::shared_ptr<MenuItem> Menu::Add(const std::wstring& key, const std::wstring& caption,
                                    const std::wstring& parent, const std::wstring& shortcut,
                                    const std::wstring& before, const std::wstring& after) {
    if (items_.contains(key)) throw Error(Fault::DuplicateKey);
    auto& siblings = childrenOf(parent);
    auto position = siblings.end();
    if (!after.empty()) position = positionOf(siblings, after) + 1;
    if (!before.empty()) position = positionOf(siblings, before);

    auto item = std::make_shared<MenuItem>();
    item->menu_ = share(this);
    item->id_ = freeId();
    item->key_ = key;
    item->parent_ = parent;
    item->caption_ = caption;
    item->shortcutText_ = shortcut;
    item->shortcut_ = parseShortcut(shortcut);
    siblings.insert(position, item);
    items_.emplace(key, item);
    publish();
    return item;
}

void Menu::Remove(const std::wstring& key) {
    const auto item = Item(key);
    std::erase(childrenOf(item->parent_), item);
    forget(*item);
    publish();
}

std::shared_ptr<MenuItem> Menu::Item(const std::wstring& key) const {
    auto item = find(key);
    if (!item) throw notFound(key);
    return item;
}

std::shared_ptr<MenuItem> Menu::find(const std::wstring& key) const {
    const auto found = items_.find(key);
    return found == items_.end() ? nullptr : found->second;
}

void Menu::batch(const std::function<void()>& changes) {
    const auto alive = keepAlive();
    try {
        const auto batching = scopedValue(batching_, true);
        changes();
    } catch (const Error&) {
        publish();
        throw;
    }
    publish();
}

void Menu::created() {
    const auto form = Parent();
    chosen_ = form->menuChosen_.connect([this](int id) {
        const auto item = choosable(bar_, [&](const MenuItem& other) { return other.id_ == id; });
        if (item) raise(MenuClick, *item);
    });
    keys_ = form->keyOffered_.connect([this](int& keyCode, int shift) {
        const Shortcut pressed{keyCode, shift};
        const auto item = choosable(bar_, [&](const MenuItem& other) { return other.shortcut_ == pressed; });
        if (!item) return;
        keyCode = 0;
        raise(MenuClick, *item);
    });
}

void Menu::removing() {
    chosen_.reset();
    keys_.reset();
    show({});
}

MenuItem::List& Menu::childrenOf(const std::wstring& parent) {
    return parent.empty() ? bar_ : Item(parent)->children_;
}

// Ids go round, so that a choice in a menu that was open during a change does not reach a newer item.
int Menu::freeId() {
    if (items_.size() == kIdCount) throw Error(Fault::OutOfMemory);
    do {
        lastId_ = lastId_ % kIdCount + 1;
    } while (std::ranges::any_of(items_, [&](const auto& entry) { return entry.second->id_ == lastId_; }));
    return lastId_;
}

void Menu::forget(const MenuItem& item) {
    for (const auto& child : item.children_) forget(*child);
    items_.erase(item.key_);
}

void Menu::publish() {
    if (!batching_) show(entriesOf(bar_));
}

void Menu::show(const std::vector<MenuEntry>& bar) {
    const auto form = Parent();
    if (!form || bar == shown_) return;
    shown_ = bar;
    form->withWindow([&](WindowWidget& window) {
        window.setMenu(bar);
        form->geometryChanged();
    });
}

std::vector<MenuEntry> Menu::entriesOf(const MenuItem::List& items) {
    std::vector<MenuEntry> entries;
    for (const auto& item : items) {
        if (!item->visible_) continue;
        auto children = entriesOf(item->children_);
        // A submenu whose items are all hidden must not turn into a command.
        const bool enabled = item->enabled_ && children.empty() == item->children_.empty();
        entries.push_back(
            {item->id_, item->caption_, item->shortcutText_, item->checked_, enabled, std::move(children)});
    }
    return entries;
}

std::shared_ptr<MenuItem> Menu::choosable(const MenuItem::List& items, const Match& match) {
    for (const auto& item : items) {
        if (!item->visible_ || !item->enabled_ || item->caption_ == L"-") continue;
        if (item->children_.empty() && match(*item)) return item;
        if (auto child = choosable(item->children_, match)) return child;
    }
    return nullptr;
}

}  // namespace quavface::forms
