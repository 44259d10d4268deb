#pragma once

#include "faces/hmi/full_hmi_window.h"

namespace quavface {

/// The window of HMI_TRANSP. A double click on its version label closes it.
class HMITransponder final : public FullHmiWindow {
public:
    HMITransponder();

private:
    void createControls() override;
    void load() override;
    void designContent(forms::Twips down) override { designRow(kRowTop + down, 5500); }
    void resize() override;
};

}  // namespace quavface
