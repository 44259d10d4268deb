/*
 * Lets one window class, `PcWindow`, serve as two windows that differ only in constant values. The
 * window and its helpers keep references to the chosen constant, which is sound because both
 * constants live as long as the program.
 */
#pragma once

#include "core/window/window_traits.h"
#include "forms/geometry.h"

namespace quavface {

constexpr const wchar_t* kPcFont = L"Arial Unicode MS";

/// In what the two PC windows differ.
struct PcTraits {
    WindowTraits window;
    forms::Twips dialogRowWidth;
    // If set, a centred mask grows with the window: at 960 pixels of inner width, against a design
    // width of 640, it becomes 1.5 times as wide.
    bool scalesCentredMasks;

    // Codes for `trap`. They need not differ within a window: `kPCTransponder` uses 2 three times,
    // and there only the procedure text tells the reports apart.
    int resizeError;
    int picNrError;
    int skViewError;
    int toolbarViewError;
    int moveSoftkeysError;
    int dropIconError;
    int mirrorMenuError;

    ErrorTrap trap(int code, std::wstring_view procedure) const {
        return {window.module, code, window.name, procedure};
    }
};

inline constexpr PcTraits kPCFace{
    .window =
        {.name = L"PCFace", .module = 51, .bannerStyle = L"PCFace", .framed = true, .hasVersionLabel = false},
    .dialogRowWidth = 7730,
    .scalesCentredMasks = true,
    .resizeError = 13,
    .picNrError = 14,
    .skViewError = 18,
    .toolbarViewError = 19,
    .moveSoftkeysError = 16,
    .dropIconError = 20,
    .mirrorMenuError = 17,
};

inline constexpr PcTraits kPCTransponder{
    .window = {.name = L"PCTransponder",
               .module = 51,
               .bannerStyle = {},
               .framed = true,
               .masterTimerWaitsForLoad = true,
               .logsManualExit = false,
               .maskAddWording = Wording::Description},
    .dialogRowWidth = 6470,
    .scalesCentredMasks = false,
    .resizeError = 22,
    .picNrError = 67,
    .skViewError = 2,
    .toolbarViewError = 2,
    .moveSoftkeysError = 8,
    .dropIconError = 2,
    .mirrorMenuError = 15,
};

}  // namespace quavface
