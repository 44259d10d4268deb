/*
 * Formats and parses values by the user's regional settings and converts text between UTF-16 and
 * code pages. Numbers, booleans and dates go through the OLE Automation conversions, which hand
 * back a BSTR that is copied into a wstring. Code page conversions share one helper that measures
 * first and then fills a buffer of that size.
 */
#include "platform/win32/win32_locale.h"

#include <array>

#include "platform/win32/bstr.h"
#include "platform/win32/com_error.h"

namespace quavface::win32 {
namespace {

// Lets the constant go straight to the Windows conversion functions as a code page.
static_assert(kAnsiCodePage == CP_ACP);

template <class Convert, class Value>
std::wstring textOf(Convert convert, Value value) {
    Bstr text;
    check(convert(value, LOCALE_USER_DEFAULT, 0, text.put()));
    return text.str();
}

std::wstring separator(LCTYPE kind) {
    // Zeroed at the start, so a call that writes nothing yields an empty text.
    std::array<wchar_t, 8> text{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, kind, text.data(), text.size());
    return text.data();
}

/// `convert(buffer, size)` returns the length of its result, and is first called without a buffer.
template <class Text, class Convert>
Text converted(Convert convert) {
    // Both callers pass the source length explicitly, so no terminator is counted: "ab" in an ANSI
    // code page measures 2.
    const int length = convert(nullptr, 0);
    if (length == 0) throw Error(Fault::InvalidCall);
    Text text(length, 0);
    convert(text.data(), length);
    return text;
}

}  // namespace

std::wstring Win32Locale::singleText(float number) const {
    return textOf(VarBstrFromR4, number);
}

std::wstring Win32Locale::doubleText(double number) const {
    return textOf(VarBstrFromR8, number);
}

std::wstring Win32Locale::booleanText(bool value) const {
    // VARIANT_TRUE is -1, not 1, so the bool is mapped rather than cast.
    return textOf(VarBstrFromBool, value ? VARIANT_TRUE : VARIANT_FALSE);
}

std::wstring Win32Locale::dateTimeText(const LocalTime& time) const {
    SYSTEMTIME fields{.wYear = static_cast<WORD>(time.year),
                      .wMonth = static_cast<WORD>(time.month),
                      .wDay = static_cast<WORD>(time.day),
                      .wHour = static_cast<WORD>(time.hour),
                      .wMinute = static_cast<WORD>(time.minute),
                      .wSecond = static_cast<WORD>(time.second)};
    DATE date = 0;
    SystemTimeToVariantTime(&fields, &date);
    return textOf(VarBstrFromDate, date);
}

// The view need not end in a NUL, hence the copy. Where the comma is the decimal sign, "1,5" gives
// 1.5; text that is no number gives nullopt.
std::optional<double> Win32Locale::parseNumber(std::wstring_view text) const {
    double number = 0;
    if (FAILED(VarR8FromStr(std::wstring(text).data(), LOCALE_USER_DEFAULT, 0, &number))) return std::nullopt;
    return number;
}

std::wstring Win32Locale::decimalSign() const {
    return separator(LOCALE_SDECIMAL);
}

std::wstring Win32Locale::timeSeparator() const {
    return separator(LOCALE_STIME);
}

std::wstring Win32Locale::upperCase(std::wstring_view text) const {
    std::wstring result(text);
    // Maps in place, character by character, so the length stays the same.
    CharUpperBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::wstring Win32Locale::lowerCase(std::wstring_view text) const {
    std::wstring result(text);
    CharLowerBuffW(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string Win32Locale::encode(std::wstring_view text, int codePage) const {
    // Windows refuses a source length of 0 and returns 0, which converted() would raise as an
    // error.
    if (text.empty()) return {};
    return converted<std::string>([&](char* buffer, int size) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), buffer, size,
                                   nullptr, nullptr);
    });
}

std::wstring Win32Locale::decode(std::string_view bytes, int codePage) const {
    // Empty input returns early for the same reason as in encode.
    if (bytes.empty()) return {};
    return converted<std::wstring>([&](wchar_t* buffer, int size) {
        return MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), buffer, size);
    });
}

}  // namespace quavface::win32
