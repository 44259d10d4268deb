#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quavface::FaceTools {

/// A number written with a point or a comma, whatever the locale; 0 when the text is none.
double Str2Dbl(std::wstring_view text);

/// A menu caption from a soft-key text: "Werk- zeug" gives "Werkzeug".
std::wstring Glob_ParseMenueText(std::wstring_view text);

/// Binary digits without leading zeros; of a negative value only the lowest.
std::wstring Dez2Bin(std::int32_t value);

/// The code in upper case if it names a known language, else "XX".
std::wstring GetLanguageCode(std::wstring_view code);

}  // namespace quavface::FaceTools
