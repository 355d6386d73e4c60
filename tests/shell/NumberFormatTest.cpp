/*
 * Checks the number text the shell shows and reads. The format functions write a decimal comma and
 * never cut the integer part, however large. Parsing trims spaces and takes a comma or a point as
 * the decimal separator, and anything it cannot read whole gives an empty optional.
 */
#include "shell/NumberFormat.h"

#include <gtest/gtest.h>

namespace tavro {
namespace {

TEST(NumberFormat, EditsShowTwoDecimalsWithComma) {
    EXPECT_EQ(Format00(5.0), "5,00");
    EXPECT_EQ(Format00(15.0), "15,00");
    EXPECT_EQ(Format00(1.2), "1,20");
    // Rounded to zero, the value shows no minus sign.
    EXPECT_EQ(Format00(-0.001), "0,00");
    EXPECT_EQ(Format00(-2.5), "-2,50");
}

TEST(NumberFormat, HugeAndOddValuesGiveWholeTexts) {
    // Every digit of 1e300 written out: 301 digits, then ",00".
    const std::string grande = FormatFixed(1e300, 2);
    ASSERT_EQ(grande.size(), 304u);
    EXPECT_EQ(grande.substr(0, 4), "1000");
    EXPECT_EQ(grande.substr(301), ",00");
    EXPECT_EQ(grande.find_first_not_of("0123456789,"), std::string::npos);
    // The integer part of the largest double has 309 digits, plus the minus sign gives 310.
    EXPECT_EQ(FormatFixed(-1.7976931348623157e308, 0).size(), 310u);
    // 9e99 has 100 digits, plus ",00" gives 103.
    EXPECT_EQ(FormatFixed(9e99, 2).size(), 103u);
    EXPECT_EQ(FormatGeneral(1e300), "1E300");
    // The width is a minimum, not a cut: 301 digits plus ",0" gives 303.
    EXPECT_EQ(FormatWidth(1e300, 3, 1).size(), 303u);
}

TEST(NumberFormat, GeneralFormIsShortest) {
    EXPECT_EQ(FormatGeneral(10.0), "10");
    EXPECT_EQ(FormatGeneral(12.5), "12,5");
    EXPECT_EQ(FormatGeneral(0.1), "0,1");
    EXPECT_EQ(FormatGeneral(4.0), "4");
    EXPECT_EQ(FormatGeneral(0.0), "0");
}

TEST(NumberFormat, ReportPatterns) {
    EXPECT_EQ(FormatWidth(128.0, 3, 1), "128,0");
    EXPECT_EQ(FormatWidth(2.0, 3, 2), "2,00");
    // A width above the text's length pads it on the left with spaces.
    EXPECT_EQ(FormatWidth(2.0, 5, 1), "  2,0");
    EXPECT_EQ(FormatIntDigits(7, 2), "07");
    EXPECT_EQ(FormatIntDigits(123, 2), "123");
}

TEST(NumberFormat, ParsesDecimalCommaOrPointAndRejectsTheRest) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Mixed or repeated separators, a lone sign or separator, and trailing text are each rejected,
    // while an exponent is accepted.
    const Case cases[] = {
        {"2,5", 2.5}, {" 1,26 ", 1.26}, {"-3", -3.0}, {"15", 15.0}, {"1e3", 1000.0},
        // A point is a decimal separator too, never a thousands point.
        {"2.7", 2.7}, {"12.75", 12.75}, {" -1.25 ", -1.25}, {".5", 0.5}, {"3.", 3.0},
        {"1.234,5", std::nullopt}, {"1,5.2", std::nullopt}, {"1.2.3", std::nullopt},
        {".", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"1,2,3", std::nullopt}, {",", std::nullopt}, {"-", std::nullopt}, {"5m", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = ParseReal(c.text);
        // Presence is asserted first, so the expected value is read only when both hold one.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value);
        }
    }
}

TEST(NumberFormat, ParsesIntegers) {
    EXPECT_EQ(ParseInteger(" 12 "), 12);
    EXPECT_EQ(ParseInteger("-3"), -3);
    EXPECT_FALSE(ParseInteger("1,5").has_value());
    EXPECT_FALSE(ParseInteger("x").has_value());
    EXPECT_FALSE(ParseInteger("").has_value());
}

} // namespace
} // namespace tavro
