/*
 * Table tests for the string and number helpers. strToInt takes leading blanks, a sign, and
 * decimal or hex digits after $, 0x or 0X, and rejects trailing blanks, missing digits, non-ASCII
 * digits and anything outside the 32-bit range. formatFixed writes a decimal comma and rounds an
 * exact half up. strToFloat takes one comma or point and rejects grouping, inf and nan.
 */
#include "platform/strconv.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(StrToInt, ClassicRules)
{
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // The range edges: 2147483647 and -2147483648 pass, one beyond either side fails, and
    // $80000000 fails as well, so hex is read as a signed value, not as a bit pattern. A sign goes
    // before the hex prefix, as in -$10 giving -16.
    const Case cases[] = {
        {"07", 7},
        {"+7", 7},
        {"-3", -3},
        {" 5", 5},
        {" \t 5", 5},
        {"60", 60},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X1F", 31},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", 2147483647},
        {"0", 0},
        {"5 ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"1a", std::nullopt},
        {"--5", std::nullopt},
        {"- 5", std::nullopt},
        {"1 2", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$G", std::nullopt},
        {"1F", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$80000000", std::nullopt},
        {"\xef\xbc\x95", std::nullopt},  // full-width digit five
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // fromUtf8 turns the multibyte entry into one non-ASCII character.
        EXPECT_EQ(strToInt(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(FormatFixed, DecimalCommaAndRounding)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // 0.125 and 2.5 are exact in binary and round up, to 0,13 and 3. -0.001 rounds to zero and
    // shows no minus sign.
    const Case cases[] = {
        {0.5, 2, "0,50"},
        {0.125, 2, "0,13"},
        {2.675, 2, "2,67"},  // 2.675 is stored a little below
        {-1.5, 2, "-1,50"},
        {-0.001, 2, "0,00"},
        {2.5, 0, "3"},
        {1234567.891, 2, "1234567,89"},
        {42, 0, "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.expected);
    }
}

TEST(StrToFloat, AcceptsCommaOrPoint)
{
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // A lone comma, a second separator or a blank inside the number is rejected; blanks around the
    // number are not.
    const Case cases[] = {
        {"0,50", 0.5},   {"0.50", 0.5},         {" 1,5 ", 1.5},        {"-2,25", -2.25},
        {"3", 3.0},      {",5", 0.5},           {"", std::nullopt},    {"x", std::nullopt},
        {"1,2,3", std::nullopt}, {"1.2,3", std::nullopt}, {",", std::nullopt},
        {"1 000", std::nullopt}, {"inf", std::nullopt},  {"nan", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strToFloat(c.text), c.expected);
    }
}
