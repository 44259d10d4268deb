#pragma once

#include <memory>

#include "forms/control.h"
#include "forms/timer.h"

namespace quavface {

/// Shows and focuses the newest mask: at once, and again when the window has processed its creation. While
/// the mask cannot take the focus it keeps trying, until the mask is removed.
class MaskActivator {
public:
    MaskActivator();

    void activate(const std::shared_ptr<forms::Control>& mask);

private:
    void tmrControls_OnTimer();

    std::weak_ptr<forms::Control> m_NewMask;
    forms::Timer tmrControls{L"FaceControls", 20};
};

}  // namespace quavface
