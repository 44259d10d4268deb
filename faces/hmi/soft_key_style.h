#pragma once

#include <array>
#include <functional>

#include "faces/hmi/key_style.h"
#include "forms/soft_key.h"

namespace quavface {

/// The new style: every key is a soft-key control.
class SoftKeyStyle final : public KeyStyle {
public:
    /// Adds one key to the window, which owns it.
    using AddKey =
        std::function<forms::SoftKey&(int index, const forms::Rect& bounds, const std::wstring& fontName)>;

    SoftKeyStyle(const KeyDesign& design, AddKey addKey) : KeyStyle(design), addKey_(std::move(addKey)) {}

    forms::SoftKey& key(int index) const override;

private:
    void makeKey(int index, const forms::Rect& bounds, const std::wstring& fontName) override;
    void paintTextKey(int index, const std::wstring& caption, bool enabled, bool selected) override;
    void paintSpecialKey(int index, bool enabled, bool selected) override;

    AddKey addKey_;
    std::array<forms::SoftKey*, kKeyCount> keys_{};
};

}  // namespace quavface
