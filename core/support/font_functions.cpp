#include "core/support/font_functions.h"

#include <algorithm>

#include "core/support/error_trap.h"
#include "core/support/system_log.h"
#include "forms/control.h"
#include "platform/desktop.h"
#include "platform/platform.h"

namespace quavface::FontFunctions {
namespace {

constexpr int kModule = 22;
constexpr double kSmallSize = 8;
constexpr double kSmallestExactSize = 9.6;
constexpr double kLargestCheckedSize = 30;
constexpr double kLargestSize = 2048;

/// Changes the control's font; the pieces begin the error line.
template <class Change, class... Pieces>
void changeFont(forms::Control& control, const Change& change, int errorCode, const Pieces&... pieces) {
    try {
        auto font = control.Font();
        change(font);
        control.SetFont(font);
    } catch (const Error& error) {
        ErrorTrap{kModule, errorCode, L"FontFunctions.", join(pieces...), Wording::NumberLast}.log(error);
    }
}

}  // namespace

void setFont(forms::Control& control, const std::wstring& fontName) {
    if (fontName.empty()) return;
    const auto rename = [&](Font& font) {
        if (!equalsIgnoringCase(font.Name, fontName)) font.Name = fontName;
    };
    const auto typeName = [&] { return control.TypeName(); };
    changeFont(control, rename, 1, L"setFont(", fontName, L"):  TypeName=", typeName, L": ");
}

void setFontSize(forms::Control& control, double& size) {
    if (size > kLargestSize) {
        size = kLargestSize;
        LogError(kModule, 9002, L"FontFunctions.setFontSize(): FontSize auf 2048 begrenzt.");
    }
    const auto resize = [&](Font& font) { font.Size = size >= kSmallestExactSize ? size : kSmallSize; };
    const auto typeName = [&] { return control.TypeName(); };
    changeFont(control, resize, 2, L"setFontSize(", size, L"):  TypeName=", typeName, L":  ");
}

void setFontSize(forms::Control& control, const double& size) {
    double copy = size;
    setFontSize(control, copy);
}

void setFontBold(forms::Control& control, bool bold) {
    const auto embolden = [&](Font& font) { font.Bold = bold; };
    changeFont(control, embolden, 3, L"setFontBold: ");
}

bool checkFont(const std::wstring& fontName) {
    return !trim(fontName).empty() && platform().desktop->hasFont(fontName);
}

double checkSize(double size) {
    return std::clamp(size, kSmallSize, kLargestCheckedSize);
}

}  // namespace quavface::FontFunctions
