#pragma once

#include "forms/control.h"

namespace quavface::forms {

/// Tells a form about the desktop.
class SysInfo final : public Control {
public:
    SysInfo() : Control({.visible = false}) {}

    std::wstring TypeName() const override { return L"SysInfo"; }

    /// The screen without the task bar.
    Twips WorkAreaWidth() const;
    Twips WorkAreaHeight() const;

    std::function<void()> DisplayChanged;

private:
    void created() override;

    Subscription displayChanged_;
};

}  // namespace quavface::forms
