#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace quavface {

/// Stands for the system's ANSI code page.
constexpr int kAnsiCodePage = 0;

/// The user's rules for numbers, dates and letters, and the code pages.
class Locale {
public:
    virtual ~Locale() = default;

    virtual std::wstring singleText(float number) const = 0;
    virtual std::wstring doubleText(double number) const = 0;
    virtual std::wstring booleanText(bool value) const = 0;
    virtual std::wstring dateTimeText(const LocalTime& time) const = 0;
    virtual std::optional<double> parseNumber(std::wstring_view text) const = 0;
    virtual std::wstring decimalSign() const = 0;
    virtual std::wstring timeSeparator() const = 0;

    virtual std::wstring upperCase(std::wstring_view text) const = 0;
    virtual std::wstring lowerCase(std::wstring_view text) const = 0;

    /// What the code page lacks is replaced. An unknown code page raises an `Error`.
    virtual std::string encode(std::wstring_view text, int codePage) const = 0;
    virtual std::wstring decode(std::string_view bytes, int codePage) const = 0;
};

}  // namespace quavface
