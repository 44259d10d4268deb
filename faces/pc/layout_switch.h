#pragma once

#include <memory>

#include "faces/pc/toolbar_row.h"

namespace quavface {

/// The two views of a PC window. The soft-key view has the H keys in a bar below the masks and the V keys in
/// a column beside them; the toolbar view has only the V keys, as a strip of icons above the masks.
///
/// A switch converts the frames as they stand, so it works at every window size.
class LayoutSwitch {
public:
    LayoutSwitch(forms::Form& window, const PcTraits& traits, forms::ControlArray<forms::Frame>& maskFrames,
                 ToolbarRow& toolbar)
        : window_(window), traits_(traits), fraMaskWindow(maskFrames), toolbar_(toolbar) {}

    /// Makes the two key frames, unplaced.
    void createFrames();
    /// The frame that holds a key; null for the special keys.
    forms::Frame* frameOf(int index) const;
    /// The soft-key view at the design size.
    void placeAsDesigned();

    void SKView(Face& face);
    void ToolbarView(Face& face);

private:
    void fitMasks(const forms::Rect& area);

    forms::Form& window_;
    const PcTraits& traits_;
    forms::ControlArray<forms::Frame>& fraMaskWindow;
    ToolbarRow& toolbar_;
    std::shared_ptr<forms::Frame> fraHSKeys;
    std::shared_ptr<forms::Frame> fraVSKeys;
};

}  // namespace quavface
