#pragma once

#include <string>

#include "faces/hmi/key_design.h"
#include "forms/form.h"

/// Which operator panel `HMIFace` runs on, and what REVUReze_POS.ini says about it.
namespace quavface {

constexpr int kHmiModule = 50;

enum class PanelType { DREVANT, ZIV_REVUREZE };

/// The two key bars.
struct BarPlaces {
    SKPos HSK;
    SKPos VSK;
};

/// Where the keys of the RevuReze panel stand: as the file says, or by default.
BarPlaces readRevuRezeBars();

/// The panel that the file names; else the one that fits the host's setting, the screen and the window.
PanelType selectPanelType(forms::Form& window);

/// The window's size in pixels, such as "1280x768".
std::wstring ZULSize(forms::Form& window);

/// The sizes that a window has on the RevuReze panel.
constexpr auto kWideErgoSize = L"1280x768";
constexpr auto kNarrowErgoSize = L"1024x768";

/// An information line of `HMIFace`, under its own module and in the panel trace.
void tracePanel(const std::wstring& line);

}  // namespace quavface
