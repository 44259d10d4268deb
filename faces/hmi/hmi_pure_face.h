#pragma once

#include "faces/hmi/hmi_window.h"

namespace quavface {

/// The window of HMI_PURE: of a fixed size, with the keys V1 to V6 only, and deaf to function keys. It is
/// modeless, and runs in the application's own message loop.
class HMI_PureFace final : public HmiWindow {
public:
    HMI_PureFace();

    /// Enables or disables the whole window.
    void MaskFocus(bool SetFocus) override { SetEnabled(SetFocus); }
    void WriteVersion(const std::wstring& VersionText) override;

private:
    void createControls() override;
    void load() override;
    void adaptSoftKeys() override { SkByIndex(KEY_INFO)->SetVisible(false); }
    void layOut(const ErrorTrap& opening) override;
    void resize() override;
    void KeyTranslate(int& /*KeyCode*/, int /*Shift*/) override {}
};

}  // namespace quavface
