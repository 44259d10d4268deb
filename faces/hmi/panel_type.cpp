/*
 * Decides between the two panel types and supplies the key positions for one of them.
 * selectPanelType takes the type from the positions file if it names a known one, and otherwise
 * compares the host's setting, the screen and the window with what the RevuReze panel needs.
 * readRevuRezeBars reads from the same file independently of that decision. Its pixels leave here
 * as whole twips, the unit in which controls are placed.
 */
#include "faces/hmi/panel_type.h"

#include <cmath>
#include <optional>

#include "core/support/log_modules.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "faces/hmi/host_settings.h"
#include "platform/ini_files.h"
#include "platform/platform.h"

namespace quavface {
namespace {

using forms::Screen::TwipsPerPixelX;
using forms::Screen::TwipsPerPixelY;

// In pixels.
constexpr SKPos kDefaultRow{.lTop = 713, .lLeft = 128, .lHeight = 56, .lWidth = 124, .lOffset = 128};
constexpr SKPos kDefaultColumn{.lTop = 52, .lLeft = 1124, .lHeight = 56, .lWidth = 151, .lOffset = 82};

std::wstring positionsFile() {
    return SystemFunctions::GetAppPath() + L"\\REVUReze_POS.ini";
}

// Reads one key bar in pixels and converts it to twips. The offset has its own scale because it
// runs across in a row and down in a column. At 15 twips per pixel the default row gets a top of
// 713 * 15 = 10695 and an offset of 128 * 15 = 1920.
SKPos readBar(const wchar_t* section, const SKPos& defaults, double offsetScale, const wchar_t* name) {
    const auto read = [&](const wchar_t* key, double fallback) -> double {
        // The fallback applies to one entry at a time, so a file may override a single value and
        // leave the others at their defaults.
        return platform().ini->readInt(positionsFile(), section, key, static_cast<int>(fallback));
    };
    const SKPos pixels{read(L"Top", defaults.lTop), read(L"Left", defaults.lLeft),
                       read(L"Height", defaults.lHeight), read(L"Width", defaults.lWidth),
                       read(L"Offset", defaults.lOffset)};
    LogInfo(kPanelTrace, L"Form_Initialize: ", name, L" Top=", pixels.lTop, L"  Left=", pixels.lLeft,
            L"  Height=", pixels.lHeight, L"  Width=", pixels.lWidth, L"  Offset=", pixels.lOffset, L".");
    return {std::rint(pixels.lTop * TwipsPerPixelY()), std::rint(pixels.lLeft * TwipsPerPixelX()),
            std::rint(pixels.lHeight * TwipsPerPixelY()), std::rint(pixels.lWidth * TwipsPerPixelX()),
            std::rint(pixels.lOffset * offsetScale)};
}

std::wstring screenSize() {
    auto size = join(process().ScreenWidthPx, L'x', process().ScreenHeightPx);
    tracePanel(L"HMIFace.screenSize() = " + size);
    return size;
}

std::optional<PanelType> prescribedPanel() {
    constexpr std::size_t kBufferSize = 501;
    const auto file = positionsFile();
    if (!SystemFunctions::FileExists(file)) return std::nullopt;
    LogInfo(kPanelTrace, L"selectPanelType() : Öffne Datei <", file, L">.");
    const auto name =
        toUpper(platform().ini->readString(file, L"PanelType", L"PanelType", L"NO", kBufferSize));
    // A missing entry reads as NO and, like any unknown name, leaves the choice to detectPanel.
    // The name has been put in capitals, so "ziv" counts too.
    if (name != L"ZIV" && name != L"DREVANT") return std::nullopt;
    LogInfo(kAlwaysLogged, L"selectPanelType() Vorgegebener PanelType aus Datei <", file, L"> : ", name,
            L".");
    return name == L"ZIV" ? PanelType::ZIV_REVUREZE : PanelType::DREVANT;
}

// The RevuReze panel needs all three conditions; the first that fails settles on DREVANT and logs
// its reason.
PanelType detectPanel(forms::Form& window) {
    const auto standardBecause = [](const auto&... reason) {
        LogInfo(kPanelTrace, L"HMIFace.selectPanelType() ", reason..., L" => DREVANT");
        return PanelType::DREVANT;
    };
    if (hostUpperScreen() != L"TRUE") return standardBecause(L"Flag UpperScreen <> True");
    if (const auto size = screenSize(); size != L"1280x1024")
        return standardBecause(L"Bildschirmgröße=", size);
    // The sizes are compared as text, so the match is exact: a window one pixel wider than 1280
    // falls back to DREVANT.
    if (const auto size = ZULSize(window); size != kWideErgoSize && size != kNarrowErgoSize) {
        return standardBecause(L"ZULSize=", size);
    }
    LogInfo(kPanelTrace, L"HMIFace.selectPanelType() = ZIV_REVUREZE");
    return PanelType::ZIV_REVUREZE;
}

}  // namespace

BarPlaces readRevuRezeBars() {
    // The test only chooses the log line. The bars are read in the same way below, with or without
    // the file.
    if (const auto file = positionsFile(); SystemFunctions::FileExists(file)) {
        LogInfo(kAlwaysLogged, L"Form_Initialize() Nehme vorgegebene SK-Pos. Werte aus der Datei <", file,
                L">.");
    } else {
        LogInfo(kPanelTrace, L"Form_Initialize() Nehme vordefinierte Werte für die SoftKeys.");
    }
    return {readBar(L"Horizontal", kDefaultRow, TwipsPerPixelX(), L"ergoHSK"),
            readBar(L"Vertikal", kDefaultColumn, TwipsPerPixelY(), L"ergoVSK")};
}

PanelType selectPanelType(forms::Form& window) {
    LogInfo(kHmiModule, L"HMIFace.selectPanelType()");
    // A type named in the file skips the checks of screen and window altogether.
    if (const auto prescribed = prescribedPanel()) return *prescribed;
    const auto detected = detectPanel(window);
    LogInfo(kPanelTrace, L"HMIFace.selectPanelType() selectPanelType=",
            detected == PanelType::ZIV_REVUREZE ? L"ZIV_REVUREZE" : L"DREVANT");
    return detected;
}

std::wstring ZULSize(forms::Form& window) {
    // The float cast drops tiny remainders of the division, which would otherwise show in the text
    // and spoil the comparison with the fixed sizes. 19200 twips at 15 per pixel give "1280".
    auto size = join(static_cast<float>(window.Width() / TwipsPerPixelX()), L'x',
                     static_cast<float>(window.Height() / TwipsPerPixelY()));
    tracePanel(L"HMIFace.ZULSize() = " + size);
    return size;
}

void tracePanel(const std::wstring& line) {
    for (const int module : {kHmiModule, kPanelTrace}) LogInfo(module, line);
}

}  // namespace quavface
