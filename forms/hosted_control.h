#pragma once

#include "forms/control.h"

namespace quavface::forms {

/// An ActiveX control. It starts hidden, at 0, 0 in its own size. Adding it raises an `Error` when the ProgID
/// gives no control.
class HostedControl final : public Control {
public:
    explicit HostedControl(std::wstring progId);

    std::wstring TypeName() const override { return typeName_; }
    /// Empty once the control is removed.
    std::shared_ptr<Object> OwnObject() override { return hosted_ ? hosted_->object() : nullptr; }

private:
    std::unique_ptr<Widget> createWidget(Widget& parent) override;
    void created() override;
    void removing() override { hosted_ = nullptr; }

    std::wstring progId_;
    std::wstring typeName_;
    HostedWidget* hosted_ = nullptr;
};

}  // namespace quavface::forms
