#pragma once

#include "core/support/window_hook.h"
#include "faces/hmi/full_hmi_window.h"
#include "faces/hmi/info_box.h"
#include "faces/hmi/revu_reze_layout.h"

namespace quavface {

/// The window of OEM_FRAME, inside the host's screen, and of ZUL_Offline, without a host. It has an
/// information box in place of the version label, keeps within the screen, and knows the RevuReze panel.
class HMIFace final : public FullHmiWindow, public ResizeByName {
public:
    HMIFace();

    void WriteInfoBox(const std::wstring& Text, const std::wstring& ImgPath, const Variant& Color) override;
    void invokeResize() override;

private:
    void createControls() override;
    void load() override;
    void layOut(const ErrorTrap& opening) override;
    void designContent(forms::Twips down) override;
    void releaseResources() override;

    void adaptSoftKeys() override;
    void stackKeys() override;
    void followRowKey(int index, bool enabled) override;
    void placeMask(forms::Frame& frame, forms::Control& mask) override;

    void resize() override;
    /// True when the window was too large: the move has then laid it out.
    bool clampToScreen();
    void scale() override;
    void SysInfo_DisplayChanged() override;
    void tmrDisplayTimer_OnTimer() override;

    InfoBox infoBox_;
    RevuRezeLayout revuReze_;
};

}  // namespace quavface
