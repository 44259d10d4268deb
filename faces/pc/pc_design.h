#pragma once

#include "core/key_set.h"
#include "forms/geometry.h"

/// Where things stand in a PC window of the design size, in the soft-key view.
namespace quavface::pcDesign {

using forms::Rect;
using forms::Twips;

constexpr Rect kMaskArea{50, 50, 8180, 5400};
constexpr Rect kHKeyBar{-60, 5460, 9650, 660};
constexpr Rect kVKeyColumn{8300, -80, 1250, 5580};

constexpr Rect kProgressBar{0, 6180, 1700, 340};
constexpr Rect kVersionLabel{8180, 6200, 1290, 310};
constexpr Rect dialogRow(Twips width) {
    return {1700, 6200, width, 310};
}

constexpr Rect kRecallButton{30, 6420, 310, 310};
constexpr Rect kEtcButton{7785, 6200, 310, 310};
constexpr Rect kInfoButton{7800, 6450, 315, 225};

constexpr Twips kKeyWidth = 1180;
constexpr Twips kKeyHeight = 480;
constexpr Twips kHKeyPitch = 1200;
constexpr Twips kVKeyPitch = 700;

/// Within its bar or column; the special keys stand on the window.
constexpr Rect softKey(int index) {
    if (isHKey(index)) return {index * kHKeyPitch, 180, kKeyWidth, kKeyHeight};
    if (isVKey(index)) return {40, 150 + (index - KEY_V0) * kVKeyPitch, kKeyWidth, kKeyHeight};
    if (index == KEY_INFO) return kInfoButton;
    return {index == KEY_RECALL ? 30.0 : 9130.0, 6200, 310, 310};
}

}  // namespace quavface::pcDesign
