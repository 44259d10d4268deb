#pragma once

#include <string>

namespace quavface::forms {
class Control;
}

/// Fonts within the limits that all windows share. A control without a font is logged; nothing is raised.
namespace quavface::FontFunctions {

/// An empty name changes nothing.
void setFont(forms::Control& control, const std::wstring& fontName);

/// A size below 9.6 is set as 8. One above 2048 is logged and limited, in the caller's variable too.
void setFontSize(forms::Control& control, double& size);
void setFontSize(forms::Control& control, const double& size);

void setFontBold(forms::Control& control, bool bold);

/// Whether the font is installed.
bool checkFont(const std::wstring& fontName);

/// Limited to 8 .. 30.
double checkSize(double size);

}  // namespace quavface::FontFunctions
