#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quavface {

/// Rounded, a half to the even neighbour; `Fault::Overflow` when the result does not fit.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

/// The number that the whole text spells by the rules of the user's locale, if it is numeric.
std::optional<double> parseNumber(std::wstring_view text);

/// As `parseNumber`, but `Fault::TypeMismatch` when the text is not numeric.
double toNumber(std::wstring_view text);

/// As `parseNumber`, in single precision: the value rounded to the nearest single, and nothing when that
/// is beyond the range of a single.
std::optional<float> parseSingle(std::wstring_view text);

/// As `parseSingle`, but `Fault::TypeMismatch` when the text is no single-precision number.
float toSingle(std::wstring_view text);

/// The decimal number that a text begins with, whatever the locale; blanks are skipped. 0 when there is none.
double leadingNumber(std::wstring_view text);

}  // namespace quavface
