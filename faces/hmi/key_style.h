#pragma once

#include <array>
#include <string>

#include "faces/hmi/key_design.h"
#include "forms/control.h"

namespace quavface {

/// The keys of an HMI window, in one of the two styles that the host's layout mode chooses between.
class KeyStyle {
public:
    explicit KeyStyle(const KeyDesign& design) : design_(design) {}
    KeyStyle(const KeyStyle&) = delete;
    KeyStyle& operator=(const KeyStyle&) = delete;
    virtual ~KeyStyle() = default;

    const KeyDesign& design() const { return design_; }

    /// Makes and places the keys. A failure leaves those made so far.
    void make(const std::wstring& fontName);
    /// Does nothing for a key that the design does not have.
    void paint(int index, const std::wstring& text, bool enabled, bool selected);
    /// Of the H and V keys; the other three keep theirs.
    void setFonts(const std::wstring& name, double size) const;
    /// Raises an `Error` for a key that was not made.
    virtual forms::Control& key(int index) const = 0;

    /// As last painted; in the soft-key style a paint that selects it leaves this as it was. The info box
    /// places itself by it.
    bool EtcEnabled() const { return enabled_[KEY_ETC]; }

protected:
    virtual void makeKey(int index, const forms::Rect& bounds, const std::wstring& fontName) = 0;
    virtual void paintTextKey(int index, const std::wstring& caption, bool enabled, bool selected) = 0;
    virtual void paintSpecialKey(int index, bool enabled, bool selected) = 0;

    void noteEnabled(int index, bool enabled) { enabled_.at(index) = enabled; }

private:
    KeyDesign design_;
    std::array<bool, kKeyCount> enabled_{};  ///< kept for the three special keys
};

}  // namespace quavface
