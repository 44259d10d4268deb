/*
 * Splits a push key into a shared base, which keeps and paints text and appearance, and a thin
 * `Button` that makes the text public as its caption. Both properties change through `restyle`, so
 * setting an equal value causes no repaint.
 */
#pragma once

#include "forms/painted_control.h"

namespace quavface::forms {

/// A key with a centred text that shows when it is pressed. It leaves the focus where it is.
class PushControl : public PaintedControl {
public:
    static constexpr int kFlat = 0;
    static constexpr int kRaised = 1;

    void SetAppearance(int appearance) { restyle(appearance_, appearance); }

    void copyDesign(const PushControl& design);

protected:
    explicit PushControl(int appearance) : PaintedControl({.hasFont = true}), appearance_(appearance) {}

    // Protected, so that a derived class decides under which name its text is public.
    const std::wstring& text() const { return text_; }
    void setText(const std::wstring& text) { restyle(text_, text); }

private:
    void draw(Painter& painter, const PixelRect& area) const override;
    // Painted at once, since a handler may keep the loop from its next pass.
    void pressedChanged() override { Refresh(); }

    std::wstring text_;
    int appearance_;
};

class Button final : public PushControl {
public:
    explicit Button(const std::wstring& caption = {}) : PushControl(kRaised) { setText(caption); }

    std::wstring TypeName() const override { return L"CommandButton"; }

    const std::wstring& Caption() const { return text(); }
    void SetCaption(const std::wstring& caption) { setText(caption); }
};

}  // namespace quavface::forms
