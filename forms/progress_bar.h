#pragma once

#include "forms/painted_control.h"

namespace quavface::forms {

class ProgressBar final : public PaintedControl {
public:
    static constexpr double kMax = 100;

    ProgressBar() : PaintedControl({.foreColor = kHighlight}) {}

    std::wstring TypeName() const override { return L"ProgressBar"; }

    double Value() const { return value_; }
    /// Raises an `Error` outside 0 .. 100. Shows at once, since the caller may be too busy to let messages
    /// run.
    void SetValue(double value);

private:
    void draw(Painter& painter, const PixelRect& area) const override;

    double value_ = 0;
};

}  // namespace quavface::forms
