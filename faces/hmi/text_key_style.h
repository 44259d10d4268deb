#pragma once

#include <array>
#include <functional>

#include "faces/hmi/key_style.h"
#include "forms/control_array.h"
#include "forms/text_key.h"

namespace quavface {

/// The back colour of the old-style keys.
constexpr Color kTextKeyColor = 0xC0C0C0;

/// The old style: text boxes for the H and V keys, and the window's own three buttons.
class TextKeyStyle final : public KeyStyle {
public:
    /// RECALL, INFO and ETC.
    using Buttons = std::array<forms::Button*, 3>;

    TextKeyStyle(const KeyDesign& design, forms::Controls& controls, const Buttons& buttons,
                 std::function<void(int index)> onClick);

    forms::PushControl& key(int index) const override;

private:
    void makeKey(int index, const forms::Rect& bounds, const std::wstring& fontName) override;
    void paintTextKey(int index, const std::wstring& caption, bool enabled, bool selected) override;
    void paintSpecialKey(int index, bool enabled, bool selected) override;

    forms::ControlArray<forms::TextKey> KeyText;
    Buttons buttons_;
};

}  // namespace quavface
