#pragma once

#include <optional>

#include "faces/hmi/hmi_window.h"
#include "faces/hmi/language_link.h"
#include "forms/sys_info.h"

namespace quavface {

/// An HMI window with both key bars. It takes its size from the configuration, knows the Dorvane layout, and
/// follows the display and the host's language.
class FullHmiWindow : public HmiWindow {
protected:
    using HmiWindow::HmiWindow;

    void createControls() override;
    void releaseResources() override;
    void layOut(const ErrorTrap& opening) override;

    /// Places the status row and the mask area, with their content that many twips further down.
    virtual void designContent(forms::Twips down) = 0;
    /// One proportional pass, with the status row at its base place.
    virtual void scale();
    /// Asks for `fitToWorkArea` at the next master tick.
    virtual void SysInfo_DisplayChanged() { tmrDisplayTimer.SetEnabled(true); }
    /// False when the window is minimised, and stays so.
    bool fitToWorkArea();
    virtual void tmrDisplayTimer_OnTimer() { fitToWorkArea(); }

    /// Scales the window to its size, with the room for RECALL and ETC and the fonts of the keys.
    void rescale();

    static constexpr forms::Twips kRowTop = 6420;

private:
    void createTimers(Face& face) final;
    void Form_Activate() final;
    void markDorvaneRecall();

    std::shared_ptr<forms::Label> Recall_DN;
    std::shared_ptr<forms::SysInfo> SysInfo;
    OwnedTimer tmrDisplayTimer;
    std::optional<LanguageLink> languageLink_;
    bool languageLinkMade_ = false;
    bool FormActivated = false;
};

}  // namespace quavface
