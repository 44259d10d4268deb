/*
 * Holds the last mask weakly, so that waiting for the focus does not keep a removed mask alive.
 */
#include "faces/hmi/mask_activator.h"

#include "platform/error.h"

namespace quavface {

MaskActivator::MaskActivator() {
    tmrControls.OnTimer = [this] { tmrControls_OnTimer(); };
}

void MaskActivator::activate(const std::shared_ptr<forms::Control>& mask) {
    m_NewMask = mask;
    tmrControls_OnTimer();
    // Enabled after the direct call, because that call switches the timer off when it succeeds; in
    // the reverse order the second attempt would be lost.
    tmrControls.SetEnabled(true);
}

void MaskActivator::tmrControls_OnTimer() {
    const auto mask = m_NewMask.lock();
    // The window owns this object, and the mask's code may close it.
    const auto window = mask ? mask->Parent() : nullptr;
    if (!window) return tmrControls.SetEnabled(false);
    ignoreError([&] {
        mask->SetVisible(true);
        mask->SetFocus();
        // Showing or focusing may have activated a newer mask; the timer then stays on for that
        // one.
        if (m_NewMask.lock() == mask) tmrControls.SetEnabled(false);
    });
}

}  // namespace quavface
