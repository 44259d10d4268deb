#include "core/support/conversions.h"

#include <algorithm>
#include <array>

#include "platform/locale.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace quavface::FaceTools {

double Str2Dbl(std::wstring_view text) {
    const bool localeUsesPoint = platform().locale->decimalSign() == L".";
    std::wstring number(text);
    const auto foreignSign = number.find(localeUsesPoint ? L',' : L'.');
    if (foreignSign != std::wstring::npos) number[foreignSign] = localeUsesPoint ? L'.' : L',';
    return parseNumber(number).value_or(0);
}

std::wstring Glob_ParseMenueText(std::wstring_view text) {
    constexpr std::wstring_view kHyphenation = L"- ";
    std::wstring caption(text);
    const auto mark = caption.find(kHyphenation);
    // After an abbreviation the hyphen belongs to the word.
    if (mark != std::wstring::npos && !contains(text, L".- ")) caption.erase(mark, kHyphenation.size());
    return caption;
}

std::wstring Dez2Bin(std::int32_t value) {
    std::wstring digits;
    do {
        digits.insert(digits.begin(), (value & 1) != 0 ? L'1' : L'0');
        value >>= 1;
    } while (value > 0);
    return digits;
}

std::wstring GetLanguageCode(std::wstring_view code) {
    static constexpr std::array kLanguages{L"UK", L"GR", L"FR", L"IT", L"SP", L"DK", L"FI",
                                           L"NL", L"PO", L"SW", L"TR", L"PL", L"RU", L"CZ",
                                           L"SL", L"HU", L"CH", L"TW", L"JA", L"KO", L"RO"};
    const std::wstring upper = toUpper(code);
    return std::find(kLanguages.begin(), kLanguages.end(), upper) != kLanguages.end() ? upper : L"XX";
}

}  // namespace quavface::FaceTools
