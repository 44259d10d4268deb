#include "forms/sys_info.h"

#include "forms/form.h"
#include "platform/platform.h"

namespace quavface::forms {

Twips SysInfo::WorkAreaWidth() const {
    return platform().desktop->screen().workArea.width * Screen::TwipsPerPixelX();
}

Twips SysInfo::WorkAreaHeight() const {
    return platform().desktop->screen().workArea.height * Screen::TwipsPerPixelY();
}

void SysInfo::created() {
    displayChanged_ = Parent()->displayChanged_.connect([this] { raise(DisplayChanged); });
}

}  // namespace quavface::forms
