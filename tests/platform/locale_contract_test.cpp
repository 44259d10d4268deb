/*
 * Describes how numbers, dates, letter case and code pages look under United States settings,
 * whatever the platform beneath. Tables pair inputs with expected results, and most run in one
 * direction; the code pages are checked both ways. Text that is no number gives an empty result,
 * whereas an unknown code page raises a fault.
 */
#include "platform/locale.h"
#include "tests/platform/contract.h"

namespace quavface {
namespace {

using namespace std::literals;
using testing::PrintToString;

/// For the regional settings of the United States.
struct LocaleContract : Contract {
    const Locale& locale = *platform().locale;
};

TEST_F(LocaleContract, WritesNumbersAndBooleans) {
    // A double is written with at most 15 significant digits, so 0.1 + 0.2 shows as 0.3 and a
    // third ends after 15 threes. 1e14 has 15 digits and is written out, 1e15 would need 16 and
    // gets an exponent. Negative zero loses its sign.
    const std::pair<double, std::wstring> doubles[] = {
        {0, L"0"},
        {-0.0, L"0"},
        {8.25, L"8.25"},
        {-0.5, L"-0.5"},
        {0.1 + 0.2, L"0.3"},
        {1234567, L"1234567"},
        {1.0 / 3, L"0.333333333333333"},
        {1e14, L"100000000000000"},
        {1e15, L"1E+15"},
        {0.0001, L"0.0001"},
        {1.5e-20, L"1.5E-20"},
    };
    for (const auto& [number, text] : doubles) EXPECT_EQ(locale.doubleText(number), text);

    // A single has 7 digits, so 12345678 is rounded to 1.234568E+07.
    const std::pair<float, std::wstring> singles[] = {
        {0.1F, L"0.1"}, {9600, L"9600"}, {1.0F / 3, L"0.3333333"}, {12345678, L"1.234568E+07"}};
    for (const auto& [number, text] : singles) EXPECT_EQ(locale.singleText(number), text);

    EXPECT_EQ(locale.booleanText(true), L"True");
    EXPECT_EQ(locale.booleanText(false), L"False");
    EXPECT_EQ(locale.decimalSign(), L".");
}

TEST_F(LocaleContract, ReadsNumbers) {
    // A minus may also follow the number, and brackets negate it. The comma is skipped as a group
    // sign wherever it stands, so `8,25` is 825. `&H` and `&O` start hexadecimal and octal
    // numbers.
    const std::pair<std::wstring, double> numbers[] = {
        {L"8.25", 8.25},  {L" 12 ", 12},  {L"-3", -3},   {L"+3", 3},     {L"3-", -3},
        {L"(3)", -3},     {L".5", 0.5},   {L"5.", 5},    {L"1e3", 1000}, {L"25E-2", 0.25},
        {L"1,000", 1000}, {L"8,25", 825}, {L"&H1f", 31}, {L"&O17", 15},  {L"007", 7},
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(locale.parseNumber(text), number) << PrintToString(text);

    // The whole text must be a number: `12abc` is refused and not cut to 12. A number too large
    // for a double, such as `1e999`, is refused as well and raises nothing.
    for (const auto* text : {L"", L" ", L"-", L".", L"()", L"abc", L"12abc", L"1 2", L"1.2.3", L"--1",
                             L"50-55", L"0x10", L"inf", L"nan", L"1e999", L"True", L"\u0131"}) {
        EXPECT_EQ(locale.parseNumber(text), std::nullopt) << PrintToString(text);
    }
}

TEST_F(LocaleContract, WritesDates) {
    EXPECT_EQ(locale.dateTimeText({2026, 3, 2, 6, 5, 9}), L"3/2/2026 6:05:09 AM");
    EXPECT_EQ(locale.dateTimeText({2026, 12, 19, 12, 0, 0}), L"12/19/2026 12:00:00 PM");
    EXPECT_EQ(locale.dateTimeText({2026, 12, 19, 0, 30, 0}), L"12/19/2026 12:30:00 AM");
    // At exactly midnight the time is left out, while half an hour later it shows as 12:30 AM.
    EXPECT_EQ(locale.dateTimeText({2026, 12, 19, 0, 0, 0}), L"12/19/2026");
    EXPECT_EQ(locale.timeSeparator(), L":");
}

TEST_F(LocaleContract, ChangesCaseLetterByLetter) {
    // `ß` stays as it is and does not become two letters, and a null inside the text does not end
    // it.
    EXPECT_EQ(locale.upperCase(L"Maß ü ж\0z"sv), L"MAß Ü Ж\0Z"sv);
    EXPECT_EQ(locale.lowerCase(L"C:\\ÄÖ Ж"), L"c:\\äö ж");
    EXPECT_EQ(locale.upperCase(L""), L"");
}

TEST_F(LocaleContract, ConvertsCodePagesBothWays) {
    const struct {
        int page;
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {kAnsiCodePage, L"ä€\0z"s, "\xE4\x80\0z"s},
        {1252, L"", ""},
        {1252, L"\u0081\u009D", "\x81\x9D"},
        {1250, L"Čř", "\xC8\xF8"},
        {1251, L"Да", "\xC4\xE0"},
        {1254, L"ğİ", "\xF0\xDD"},
        {932, L"\\日本ｱ", "\\\x93\xFA\x96\x7B\xB1"},
        {936, L"中文", "\xD6\xD0\xCE\xC4"},
        {949, L"한글", "\xC7\xD1\xB1\xDB"},
    };
    for (const auto& [page, text, bytes] : cases) {
        EXPECT_EQ(locale.encode(text, page), bytes) << page;
        EXPECT_EQ(locale.decode(bytes, page), text) << page;
    }
}

TEST_F(LocaleContract, ReplacesWhatACodePageLacks) {
    EXPECT_EQ(locale.encode(L"a中ü", 1252), "a?\xFC");
    // The last byte, CE, begins a pair whose second half is missing. What it becomes is left open,
    // and only the complete first character is checked.
    EXPECT_THAT(locale.decode("\xD6\xD0\xCE", 936), testing::StartsWith(L"中"));
    EXPECT_EQ(faultOf([&] { locale.encode(L"a", 12345); }), Fault::InvalidCall);
    EXPECT_EQ(faultOf([&] { locale.decode("a", 12345); }), Fault::InvalidCall);
}

}  // namespace
}  // namespace quavface
