#pragma once

#include <map>

#include "platform/headless/code_page.h"
#include "platform/locale.h"

namespace quavface::headless {

/// US English, with the ANSI code page 1252.
class VirtualLocale final : public Locale {
public:
    std::wstring singleText(float number) const override { return numberText(number, 7); }
    std::wstring doubleText(double number) const override { return numberText(number, 15); }
    std::wstring booleanText(bool value) const override { return value ? L"True" : L"False"; }
    std::wstring dateTimeText(const LocalTime& time) const override;
    std::optional<double> parseNumber(std::wstring_view text) const override;
    std::wstring decimalSign() const override { return {decimalSign_}; }
    std::wstring timeSeparator() const override { return {timeSeparator_}; }

    std::wstring upperCase(std::wstring_view text) const override;
    std::wstring lowerCase(std::wstring_view text) const override;

    std::string encode(std::wstring_view text, int codePage) const override;
    std::wstring decode(std::string_view bytes, int codePage) const override;

    /// Makes `dateTimeText` raise an `Error`, as a conversion that runs out of memory does.
    bool failsDateTexts = false;

    /// A point or a comma; the other one then groups the thousands.
    void setDecimalSign(wchar_t sign) { decimalSign_ = sign; }
    void setTimeSeparator(wchar_t separator) { timeSeparator_ = separator; }

private:
    std::wstring numberText(double number, int digits) const;
    const CodePage& page(int number) const;

    wchar_t decimalSign_ = L'.';
    wchar_t timeSeparator_ = L':';
    mutable std::map<int, CodePage> pages_;
};

}  // namespace quavface::headless
