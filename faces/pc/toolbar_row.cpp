#include "faces/pc/toolbar_row.h"

#include <utility>

#include "core/support/process_state.h"
#include "faces/pc/pc_design.h"
#include "platform/numbers.h"

namespace quavface {
namespace {

using forms::Rect;
using forms::Twips;

/// The first icon, from the measures of a V key. Half its margin is the space between two icons.
constexpr Rect kFirstIcon{pcDesign::softKey(KEY_V0).left * 5, pcDesign::kVKeyPitch * 0.21428,
                          pcDesign::kKeyWidth * 0.4661, pcDesign::kKeyHeight * 1.14583};

}  // namespace

void ToolbarRow::createIcons(forms::Frame& fraVSKeys, std::function<void(int)> press) {
    Imageunderbutton.design(window_.Controls(), L"Imageunderbutton", &fraVSKeys, KEY_V0).SetVisible(false);
    for (int i = KEY_V1; i <= KEY_V7; ++i) Imageunderbutton.Load(i);
    Imageunderbutton.Click = std::move(press);
}

void ToolbarRow::MoveSoftkeys(Face& face, bool AsSoftkeys) {
    const auto moving = traits_.trap(traits_.moveSoftkeysError, L".MoveSoftkeys() ");
    LogInfo(moving.module, moving.owner, moving.procedure);
    toolbarMode_ = !AsSoftkeys;
    moving.step([&] {
        Rect icon = scaled(kFirstIcon);
        const Twips pitch = icon.width + icon.left / 2;
        for (int i = KEY_V0; i <= KEY_V7; ++i, icon.left += pitch) {
            place(i, AsSoftkeys ? scaled(pcDesign::softKey(i)) : icon, !AsSoftkeys);
            require(window_.SkByIndex(i)).SetVisible(AsSoftkeys);
            face.KeyLayout(i);
        }
    });
}

void ToolbarRow::showIcon(const Face& face, int index, const std::wstring& KeyText, bool IsEnabled,
                          bool IsSelected) {
    forms::Image& icon = Imageunderbutton(index);
    icon.SetToolTipText(face.KeyTooltip(index));
    if (KeyText.empty()) {
        icon.SetPicture(nullptr);
        ToolbarKeyEmpty[index - KEY_V0] = true;
        // Keys are cleared in their order, so V7 ends such a series.
        if (index == KEY_V7) DropIcon();
        return;
    }
    // A selected key shows the picture of the state that it had before, also after a switch back and forth.
    if (IsSelected) return;

    auto file = face.KeyIcon(index);
    if (IsEnabled) {
        icon.SetPicture(forms::LoadPicture(file));
    } else if (const auto dot = file.rfind(L'.'); dot != std::wstring::npos) {
        icon.SetPicture(forms::LoadPicture(file.insert(dot, L"_dis")));
    }
    ToolbarKeyEmpty[index - KEY_V0] = false;
}

void ToolbarRow::DropIcon() {
    traits_.trap(traits_.dropIconError, L".DropIcon() ").step([&] {
        const auto [margin, top, width, height] = scaled(kFirstIcon);
        const Twips space = margin / 2;
        Twips left = space;
        int shown = 0;
        int runs = 0;
        bool inRun = false;
        for (int i = KEY_V0; i <= KEY_V7; ++i) {
            const bool afterRun = std::exchange(inRun, ToolbarKeyEmpty[i - KEY_V0]);
            if (inRun) {
                place(i, {0, top, 0, height}, false);
                continue;
            }
            if (afterRun) {
                ++runs;
                left = shown == 0 ? space : toInt32(shown * (width + space)) + (2 * runs + 1) * space;
            }
            // From the first run on, the icons stand on whole twips.
            if (runs > 0) left = toInt32(left);
            place(i, {left, top, width, height}, true);
            left += width + space;
            ++shown;
        }
        if (!inRun) process().SoftKeysChanged = false;
    });
}

// H0 is scaled with the window and no switch moves it. The V keys themselves are no measure: in the row they
// stand at rounded places, or are all collapsed.
Rect ToolbarRow::scaled(const Rect& design) const {
    const forms::SoftKey& measure = require(window_.SkByIndex(KEY_H0));
    const double x = measure.Width() / pcDesign::kKeyWidth;
    const double y = measure.Height() / pcDesign::kKeyHeight;
    return {design.left * x, design.top * y, design.width * x, design.height * y};
}

void ToolbarRow::place(int index, const Rect& bounds, bool iconShown) {
    require(window_.SkByIndex(index)).Move(bounds);
    Imageunderbutton(index).Move(bounds);
    Imageunderbutton(index).SetVisible(iconShown);
}

}  // namespace quavface
