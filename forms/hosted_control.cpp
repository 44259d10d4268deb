#include "forms/hosted_control.h"

#include <utility>

#include "platform/desktop.h"
#include "platform/platform.h"

namespace quavface::forms {

HostedControl::HostedControl(std::wstring progId)
    : Control({.takesFocus = true, .visible = false}), progId_(std::move(progId)) {}

std::unique_ptr<Widget> HostedControl::createWidget(Widget& parent) {
    return platform().desktop->createHosted(parent, progId_);
}

void HostedControl::created() {
    withWidget([this](Widget& widget) {
        auto& hosted = dynamic_cast<HostedWidget&>(widget);
        hosted_ = &hosted;
        if (const auto object = hosted.object()) typeName_ = object->TypeName();
        const auto extent = hosted.extent();
        Move({0, 0, extent.width * Screen::TwipsPerPixelX(), extent.height * Screen::TwipsPerPixelY()});
    });
}

}  // namespace quavface::forms
