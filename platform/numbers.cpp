#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/error.h"
#include "platform/locale.h"
#include "platform/platform.h"

namespace quavface {
namespace {

template <class Integer>
Integer roundTo(double value) {
    const double rounded = value - std::remainder(value, 1.0);
    using Limits = std::numeric_limits<Integer>;
    const bool fits = rounded >= Limits::min() && rounded <= Limits::max();
    if (!fits) throw Error(Fault::Overflow);
    return static_cast<Integer>(rounded);
}

bool isDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

}  // namespace

std::int16_t toInt16(double value) {
    return roundTo<std::int16_t>(value);
}

std::int32_t toInt32(double value) {
    return roundTo<std::int32_t>(value);
}

std::optional<double> parseNumber(std::wstring_view text) {
    // Short runs of digits read the same in every locale, and a language file has thousands of them.
    constexpr std::size_t kExactDigits = 15;
    if (!text.empty() && text.size() <= kExactDigits && std::ranges::all_of(text, isDigit)) {
        double value = 0;
        for (const wchar_t digit : text) value = value * 10 + (digit - L'0');
        return value;
    }
    return platform().locale->parseNumber(text);
}

double toNumber(std::wstring_view text) {
    if (const auto number = parseNumber(text)) return *number;
    throw Error(Fault::TypeMismatch);
}

std::optional<float> parseSingle(std::wstring_view text) {
    const auto number = parseNumber(text);
    if (!number) return std::nullopt;
    // IEEE rounding: what lies beyond the largest single by half a step or more becomes infinite.
    const auto single = static_cast<float>(*number);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

float toSingle(std::wstring_view text) {
    if (const auto number = parseSingle(text)) return *number;
    throw Error(Fault::TypeMismatch);
}

double leadingNumber(std::wstring_view text) {
    std::string number;
    for (const wchar_t c : text) {
        if (c == L' ' || c == L'\t' || (c == L'+' && number.empty())) continue;
        if (!isDigit(c) && std::wstring_view(L"+-.eE").find(c) == std::wstring_view::npos) break;
        number += static_cast<char>(c);
    }
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

}  // namespace quavface
