#pragma once

namespace quavface {

// The log module ids that more than one file writes under. Each window keeps its own in its traits.
constexpr int kFaceModule = 10;
constexpr int kTimerAndBoxModule = 16;
constexpr int kFaceToolsModule = 17;
constexpr int kResizeTrace = 52;
constexpr int kObjectCountTrace = 3808;
constexpr int kPanelTrace = 9550;

}  // namespace quavface
