#pragma once

#include <functional>
#include <map>
#include <string>

#include "forms/control.h"
#include "forms/menu_item.h"

namespace quavface::forms {

/// The menu bar of a form, there for as long as it has a visible item. Windows draws it, in the system's
/// font. A change shows at once, and may resize the form's client area.
class Menu final : public Control {
public:
    Menu() : Control({.hasFont = true}) {}

    std::wstring TypeName() const override { return L"UniMenu"; }

    /// Adds an item under the item `parent` (empty: to the bar): in front of `before`, else behind `after`,
    /// else last. A key that is taken, an unknown parent and a neighbour that is not under that parent raise
    /// an `Error` and change nothing.
    std::shared_ptr<MenuItem> Add(const std::wstring& key, const std::wstring& caption,
                                  const std::wstring& parent = {}, const std::wstring& shortcut = {},
                                  const std::wstring& before = {}, const std::wstring& after = {});
    /// With the items under it. Raises an `Error` for an unknown key.
    void Remove(const std::wstring& key);

    /// Raises an `Error` for an unknown key.
    std::shared_ptr<MenuItem> Item(const std::wstring& key) const;
    /// Empty for an unknown key.
    std::shared_ptr<MenuItem> find(const std::wstring& key) const;

    /// Shows all that `changes` does in one step, also when it fails part way.
    void batch(const std::function<void()>& changes);

    /// The user chose an item, or pressed its shortcut.
    std::function<void(MenuItem&)> MenuClick;

private:
    friend class MenuItem;
    using Match = std::function<bool(const MenuItem&)>;

    void created() override;
    void removing() override;

    MenuItem::List& childrenOf(const std::wstring& parent);
    int freeId();
    void forget(const MenuItem& item);
    void publish();
    void show(const std::vector<MenuEntry>& bar);
    static std::vector<MenuEntry> entriesOf(const MenuItem::List& items);
    /// The first match among the items that the user can choose.
    static std::shared_ptr<MenuItem> choosable(const MenuItem::List& items, const Match& match);

    MenuItem::List bar_;
    std::map<std::wstring, std::shared_ptr<MenuItem>> items_;
    std::vector<MenuEntry> shown_;
    int lastId_ = 0;
    bool batching_ = false;
    Subscription chosen_;
    Subscription keys_;
};

}  // namespace quavface::forms
