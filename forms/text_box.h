#pragma once

#include "forms/edit_control.h"

namespace quavface::forms {

/// One line of text. The two kinds work alike; layouts scale only the font of the Unicode one.
class TextBox final : public EditControl {
public:
    enum class Kind { Unicode, Standard };

    explicit TextBox(Kind kind = Kind::Unicode) : EditControl(EditKind::TextBox), kind_(kind) {}

    std::wstring TypeName() const override { return kind_ == Kind::Unicode ? L"UniText" : L"TextBox"; }

private:
    Kind kind_;
};

}  // namespace quavface::forms
