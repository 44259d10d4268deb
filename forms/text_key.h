#pragma once

#include "forms/button.h"

namespace quavface::forms {

/// The old-style soft key: a text box that serves as a button, and shows its state by its colours alone.
class TextKey final : public PushControl {
public:
    TextKey() : PushControl(kFlat) {}

    std::wstring TypeName() const override { return L"UniText"; }

    const std::wstring& Text() const { return text(); }
    void SetText(const std::wstring& text) { setText(text); }
};

}  // namespace quavface::forms
