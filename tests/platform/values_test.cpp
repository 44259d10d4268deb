/*
 * Covers the value helpers that the platform layer shares: joining and cutting text, turning
 * numbers and text into each other, and variants that remember their type. The aliases give three
 * groups of tests the same fixture, because writing numbers as text can depend on the platform's
 * locale. Conversions that cannot be done raise a fault, and the tests check which one.
 */
#include <cfloat>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "tests/platform/contract.h"

namespace quavface {
namespace {

using testing::ElementsAre;
using testing::PrintToString;

using Text = Contract;
using Numbers = Contract;
using Variants = Contract;

TEST_F(Text, JoinsPiecesOfEveryKind) {
    // A fault is written as its number, 6 for an overflow, and a callable is called for its text.
    EXPECT_EQ(
        join(L"a", L':', -12, L' ', true, L' ', 0.1F, L' ', 2.5, L' ', Fault::Overflow, [] { return L"!"; }),
        L"a:-12 True 0.1 2.5 6!");
    // The width counts digits and not the sign, so -17 becomes -0017. A number with more digits
    // than the width is not cut.
    EXPECT_EQ(join(Padded{17, 4}, L' ', Padded{-17, 4}, L' ', Padded{10000, 4}), L"0017 -0017 10000");
    // The smallest 64-bit number has no positive counterpart, so writing it by negating first
    // would overflow.
    EXPECT_EQ(join(INT64_MIN), L"-9223372036854775808");
}

TEST_F(Text, TrimsSplitsAndCompares) {
    // Only blanks are trimmed: the tab stays, and so does the blank inside.
    EXPECT_EQ(trim(L"  a b\t "), L"a b\t");
    EXPECT_EQ(trim(L"  "), L"");
    // Empty pieces count, so four commas give five pieces, and an empty text gives one empty
    // piece.
    EXPECT_THAT(split(L",a,,b,", L','), ElementsAre(L"", L"a", L"", L"b", L""));
    EXPECT_THAT(split(L"", L','), ElementsAre(L""));
    EXPECT_TRUE(equalsIgnoringCase(L"Höhe", L"HÖHE"));
    EXPECT_FALSE(equalsIgnoringCase(L"Höhe", L"Hohe"));
}

TEST_F(Numbers, RoundHalvesToEvenAndOverflow) {
    // A half goes to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2. The range is checked
    // after rounding, so -32768.5 still fits as -32768.
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},         {2.5, 2},          {-1.5, -2},
                                            {2.51, 3}, {32767.4, 32767}, {-32768.5, -32768}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(toInt16(value), rounded) << value;
    // 32767.5 rounds to 32768 and -32768.6 to -32769, each just out of range. NaN and infinity
    // raise the same fault.
    for (const double value : {32767.5, -32768.6, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(faultOf([=] { toInt16(value); }), Fault::Overflow) << value;
    }
    EXPECT_EQ(toInt32(2147483647.4), INT32_MAX);
    EXPECT_EQ(faultOf([] { toInt32(2147483647.5); }), Fault::Overflow);
}

TEST_F(Numbers, ReadAWholeTextOrItsBeginning) {
    EXPECT_EQ(toNumber(L"999999999999999"), 999'999'999'999'999.0);
    EXPECT_EQ(toNumber(L" -8.25"), -8.25);
    EXPECT_EQ(faultOf([] { toNumber(L""); }), Fault::TypeMismatch);

    // Blanks are skipped even between digits, so ` 1 2` gives 12. An exponent without digits is
    // left out, a comma ends the number, and a text that starts with no number gives 0.
    const std::pair<std::wstring, double> cases[] = {{L"12abc", 12},   {L" 1 2", 12}, {L"+3.5.1", 3.5},
                                                     {L"-2e2x", -200}, {L"7e", 7},    {L"1,5", 1},
                                                     {L"x1", 0},       {L"", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(leadingNumber(text), number) << PrintToString(text);
}

TEST_F(Numbers, ReadASingleOnlyWithinItsRange) {
    // Rounded to the nearest single: the tiniest become subnormal or 0, the largest text below half a step
    // over the largest single is that single.
    const std::pair<std::wstring, float> taken[] = {
        {L" 12000 ", 12000},        {L"0.1", 0.1F},     {L"-3.4e38", -3.4e38F},
        {L"3.4028235e38", FLT_MAX}, {L"1e-40", 1e-40F}, {L"1e-50", 0.F},
    };
    for (const auto& [text, number] : taken) EXPECT_EQ(toSingle(text), number) << PrintToString(text);
    // A text beyond the range of a single raises a type mismatch, not an overflow, and so do
    // infinity, words and an empty text.
    for (const wchar_t* text : {L"1e39", L"-1e39", L"3.4028236e38", L"1e309", L"INF", L"wide", L""}) {
        EXPECT_EQ(faultOf([=] { toSingle(text); }), Fault::TypeMismatch) << PrintToString(text);
    }
}

TEST_F(Variants, KeepTheirTypeAndGiveTheirText) {
    // A foreign value supplies both its type and its text, so a variant can carry a kind of value
    // that it does not know itself.
    struct Date : ForeignValue {
        VarType type() const override { return VarType{7}; }
        std::wstring text() const override { return L"3/2/2026"; }
    };
    const struct {
        Variant value;
        VarType type;
        std::wstring text;
    } cases[] = {
        {{}, VarType::Empty, L""},
        {false, VarType::Boolean, L"False"},
        {std::int16_t{1}, VarType::Integer, L"1"},
        {1, VarType::Long, L"1"},
        {1.5, VarType::Double, L"1.5"},
        {L"1", VarType::String, L"1"},
        {Variant(Variant::Foreign(std::make_shared<Date>())), VarType{7}, L"3/2/2026"},
    };
    for (const auto& [value, type, text] : cases) {
        EXPECT_EQ(value.type(), type);
        EXPECT_EQ(value.text(), text);
    }

    // A reference to no object still has the type Object, and only asking for its text fails.
    const Variant nothing{Variant::ObjectRef()};
    EXPECT_EQ(nothing.type(), VarType::Object);
    EXPECT_EQ(faultOf([&] { nothing.text(); }), Fault::ObjectNotSet);
}

}  // namespace
}  // namespace quavface
