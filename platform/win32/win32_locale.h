/*
 * Declares the locale service, which holds no settings of its own and asks Windows on each call.
 */
#pragma once

#include "platform/locale.h"

namespace quavface::win32 {

/// The user's regional settings, as OLE Automation applies them.
class Win32Locale final : public Locale {
public:
    std::wstring singleText(float number) const override;
    std::wstring doubleText(double number) const override;
    std::wstring booleanText(bool value) const override;
    std::wstring dateTimeText(const LocalTime& time) const override;
    // Gives nullopt, not an error, for text that cannot be read as a number.
    std::optional<double> parseNumber(std::wstring_view text) const override;
    std::wstring decimalSign() const override;
    std::wstring timeSeparator() const override;

    std::wstring upperCase(std::wstring_view text) const override;
    std::wstring lowerCase(std::wstring_view text) const override;

    // Both directions give empty for empty input and raise an Error when Windows cannot convert.
    std::string encode(std::wstring_view text, int codePage) const override;
    std::wstring decode(std::string_view bytes, int codePage) const override;
};

}  // namespace quavface::win32
