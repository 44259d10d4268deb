/*
 * Appends numbers and Booleans to a growing text, and trims, splits, compares and changes the case
 * of texts. Floating-point numbers, Booleans and case mapping go through the installed locale
 * service, so a platform must be in place before they run; whole numbers, `trim` and `split` do
 * without it.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/locale.h"
#include "platform/platform.h"

namespace quavface {

// The width counts digits only, so the sign goes first: -7 with 3 digits gives "-007", while 1234
// with 3 stays whole. The longest 64-bit value takes 20 characters and fits the buffer.
void appendText(std::wstring& text, Padded number) {
    std::array<char, 24> buffer{};
    const char* digits = buffer.data();
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.value).ptr;
    if (*digits == '-') text += static_cast<wchar_t>(*digits++);
    text.append(std::max<std::ptrdiff_t>(0, number.digits - (end - digits)), L'0');
    while (digits != end) text += static_cast<wchar_t>(*digits++);
}

void appendText(std::wstring& text, float number) {
    text += platform().locale->singleText(number);
}

void appendText(std::wstring& text, double number) {
    text += platform().locale->doubleText(number);
}

void appendBoolean(std::wstring& text, bool value) {
    text += platform().locale->booleanText(value);
}

std::wstring_view trim(std::wstring_view text) {
    const auto first = text.find_first_not_of(L' ');
    // Without this exit a text of nothing but blanks would make `substr` throw, as its start would
    // be `npos`.
    if (first == std::wstring_view::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

std::wstring toUpper(std::wstring_view text) {
    return platform().locale->upperCase(text);
}

std::wstring toLower(std::wstring_view text) {
    return platform().locale->lowerCase(text);
}

bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    // Identical texts and texts of different length are settled without a call to the locale.
    return a == b || (a.size() == b.size() && toUpper(a) == toUpper(b));
}

std::vector<std::wstring_view> split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring_view> pieces;
    for (auto end = text.find(separator); end != std::wstring_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace quavface
