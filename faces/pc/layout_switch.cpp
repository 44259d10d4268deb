/*
 * Turns one view of the window into the other by scaling the current bounds of the V key frame and
 * of mask frame 0 with fixed factors. ToolbarView multiplies and SKView divides, so the two must
 * alternate: the same one twice in a row would scale twice. The H key frame is only shown or
 * hidden. The keys themselves are moved last, by the toolbar row.
 */
#include "faces/pc/layout_switch.h"

#include "faces/pc/pc_design.h"

namespace quavface {
namespace {

using forms::Rect;

// The toolbar view's left, top, width and height, as multiples of the soft-key view's.
constexpr Rect kKeyFrameFactors{0.00724, 0.0125, 7.56, 0.138};
// The design area, at top 50 and 8180 wide, moves to top 820 and becomes about 9448 wide; its left
// and height stay.
constexpr Rect kMaskAreaFactors{1, 16.4, 1.155, 1};

Rect multiplied(const Rect& rect, const Rect& by) {
    return {rect.left * by.left, rect.top * by.top, rect.width * by.width, rect.height * by.height};
}

Rect divided(const Rect& rect, const Rect& by) {
    return {rect.left / by.left, rect.top / by.top, rect.width / by.width, rect.height / by.height};
}

}  // namespace

void LayoutSwitch::createFrames() {
    fraHSKeys = window_.Controls().add<forms::Frame>(L"fraHSKeys", nullptr);
    fraVSKeys = window_.Controls().add<forms::Frame>(L"fraVSKeys", nullptr);
}

forms::Frame* LayoutSwitch::frameOf(int index) const {
    if (isHKey(index)) return fraHSKeys.get();
    return isVKey(index) ? fraVSKeys.get() : nullptr;
}

void LayoutSwitch::placeAsDesigned() {
    // These bounds belong to the soft-key view, so the first switch after this has to be
    // ToolbarView.
    fraMaskWindow(0).Move(pcDesign::kMaskArea);
    fraHSKeys->Move(pcDesign::kHKeyBar);
    fraVSKeys->Move(pcDesign::kVKeyColumn);
}

// Both views start from frame 0, not from the top mask's frame, which may be that of a small box.
void LayoutSwitch::SKView(Face& face) {
    fraHSKeys->SetVisible(true);
    fraHSKeys->ZOrder();
    fraVSKeys->Move(divided(fraVSKeys->Bounds(), kKeyFrameFactors));
    traits_.trap(traits_.skViewError, L".SKView() ").step([&] {
        fitMasks(divided(fraMaskWindow(0).Bounds(), kMaskAreaFactors));
    });
    toolbar_.MoveSoftkeys(face, true);
}

void LayoutSwitch::ToolbarView(Face& face) {
    fraHSKeys->SetVisible(false);
    // At the design size, the column of 1250 by 5580 becomes a strip of 9450 by about 770.
    fraVSKeys->Move(multiplied(fraVSKeys->Bounds(), kKeyFrameFactors));
    traits_.trap(traits_.toolbarViewError, L".ToolbarView() ").step([&] {
        fitMasks(multiplied(fraMaskWindow(0).Bounds(), kMaskAreaFactors));
    });
    toolbar_.MoveSoftkeys(face, false);
}

void LayoutSwitch::fitMasks(const Rect& area) {
    // The mask frames are numbered without gaps from 0; the loop ends at the first number missing.
    for (int n = 0; fraMaskWindow.contains(n); ++n) fraMaskWindow(n).Move(area);
    // Moving a mask runs its code, which may remove controls.
    for (const auto& control : window_.Controls().snapshot()) {
        const auto container = control->Container();
        if (!container || container->Name() != fraMaskWindow(0).Name()) continue;
        const bool isShutdownBar = container->Index() == 0;
        // Positions are relative to the frame. In an area of 8180 by 5400 the bar in frame 0 gets
        // left 1022.5, top 2700, width 6135 and height 540, while a control in a later frame fills
        // it.
        control->Move(isShutdownBar
                          ? Rect{area.width / 8, area.height / 2, area.width * 0.75, area.height / 10}
                          : Rect{0, 0, area.width, area.height});
    }
}

}  // namespace quavface
