#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/shortcut.h"
#include "platform/variant.h"
#include "platform/widgets.h"

namespace quavface::forms {

class Menu;

/// An item of a `Menu`, which makes it. Once it is removed, changing it has no effect.
class MenuItem {
public:
    using List = std::vector<std::shared_ptr<MenuItem>>;

    const std::wstring& Key() const { return key_; }
    /// "-" makes the item a separator.
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption) { change(caption_, caption); }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { change(checked_, checked); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { change(enabled_, enabled); }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { change(visible_, visible); }

    Variant Tag;

private:
    friend class Menu;

    template <class T>
    void change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        changed();
    }
    void changed();

    std::weak_ptr<Menu> menu_;
    int id_ = 0;
    std::wstring key_;
    std::wstring parent_;
    std::wstring caption_;
    std::wstring shortcutText_;
    std::optional<Shortcut> shortcut_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    List children_;
};

}  // namespace quavface::forms
