/*
 * Formats and reads dates and numbers by fixed rules, with the decimal sign and time separator
 * held by the object, not taken from the machine. Case is changed by the Unicode tables of the
 * C.UTF-8 locale. Encoding and decoding go to `CodePage` objects, which are made on first use and
 * then kept.
 */
#include "platform/headless/virtual_locale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cwchar>
#include <locale>

#include "platform/error.h"
#include "platform/text.h"

namespace quavface::headless {
namespace {

const std::ctype<wchar_t>& letters() {
    // Static because the facet lives only as long as a locale that holds it. Construction throws
    // if the system has no such locale.
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

/// Nothing unless all of the text is the number.
template <class Number, class Format>
std::optional<double> parseAll(std::string_view text, Format format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, format);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

/// Removes a sign before or after the number, or the parentheses of a negative amount.
int takeSign(std::string& number) {
    // "(5)" becomes "5" with -1. The text must not be empty, as the loop below looks at its last
    // character.
    if (number.starts_with('(') && number.ends_with(')')) {
        number = number.substr(1, number.size() - 2);
        return -1;
    }
    // Only one sign is taken, the leading one first: "5-" gives -5, while "-5-" keeps its last
    // sign and fails later.
    for (const std::size_t at : {std::size_t{0}, number.size() - 1}) {
        const char sign = number[at];
        if (sign != '+' && sign != '-') continue;
        number.erase(at, 1);
        return sign == '-' ? -1 : 1;
    }
    return 1;
}

}  // namespace

std::wstring VirtualLocale::dateTimeText(const LocalTime& time) const {
    if (failsDateTexts) throw Error(Fault::OutOfMemory);
    auto date = join(time.month, L'/', time.day, L'/', time.year);
    // Midnight exactly is shown as a date alone.
    if (time.hour == 0 && time.minute == 0 && time.second == 0) return date;
    // Hours on a twelve-hour dial: 0 and 12 both give 12, and 13 gives 1.
    return join(date, L' ', (time.hour + 11) % 12 + 1, timeSeparator_, Padded{time.minute, 2}, timeSeparator_,
                Padded{time.second, 2}, time.hour < 12 ? L" AM" : L" PM");
}

std::optional<double> VirtualLocale::parseNumber(std::wstring_view text) const {
    const wchar_t thousandsSign = decimalSign_ == L'.' ? L',' : L'.';
    std::string number;
    for (const wchar_t c : trim(text)) {
        // Keeps the cast to char below from cutting a wide character down to some other one.
        if (c > L'z') return std::nullopt;
        // Once a digit has been seen, the sign is skipped without a look at the grouping: "1,2,3"
        // reads as 123, but ",5" is no number.
        if (c == thousandsSign && number.find_first_of("0123456789") != std::string::npos) continue;
        if (c == thousandsSign) return std::nullopt;
        number += c == decimalSign_ ? '.' : static_cast<char>(letters().toupper(c));
    }
    if (number.empty()) return std::nullopt;
    // Upper case by now, so "&h" works too. More than 32 bits is out of range and gives nothing.
    if (number.starts_with("&H")) return parseAll<std::uint32_t>(number.substr(2), 16);
    if (number.starts_with("&O")) return parseAll<std::uint32_t>(number.substr(2), 8);

    const int sign = takeSign(number);
    // `from_chars` would also take INF, NAN or a second minus, so a digit or a point must come
    // first.
    if (number.find_first_of(".0123456789") != 0) return std::nullopt;
    const auto amount = parseAll<double>(number, std::chars_format::general);
    return amount ? std::optional(sign * *amount) : std::nullopt;
}

std::wstring VirtualLocale::upperCase(std::wstring_view text) const {
    std::wstring result(text);
    letters().toupper(result.data(), result.data() + result.size());
    return result;
}

std::wstring VirtualLocale::lowerCase(std::wstring_view text) const {
    std::wstring result(text);
    letters().tolower(result.data(), result.data() + result.size());
    return result;
}

std::string VirtualLocale::encode(std::wstring_view text, int codePage) const {
    return page(codePage).encode(text);
}

std::wstring VirtualLocale::decode(std::string_view bytes, int codePage) const {
    return page(codePage).decode(bytes);
}

std::wstring VirtualLocale::numberText(double number, int digits) const {
    if (number == 0) return L"0";  // A negative zero too.
    std::array<wchar_t, 32> buffer{};
    // Significant digits, not decimals: with 6 digits, 1234567 becomes 1.23457E+06.
    std::swprintf(buffer.data(), buffer.size(), L"%.*G", digits, number);
    std::ranges::replace(buffer, L'.', decimalSign_);
    return buffer.data();
}

const CodePage& VirtualLocale::page(int number) const {
    constexpr int kWestern = 1252;
    // The ANSI number stands for page 1252 here, whatever the machine uses.
    return pages_.try_emplace(number, number == kAnsiCodePage ? kWestern : number).first->second;
}

}  // namespace quavface::headless
