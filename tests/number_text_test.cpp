/*
 * Checks how typed text is read as a number and how a number is written back as text. Reading is
 * tested in layers: AsciiFormOf for one code point, FoldFullWidth for a string, then
 * ReadLeadingNumber and ParseLeadingNumber for the value, which differ only where no number is
 * found. On the writing side RoundByPattern cuts a single to the digits wanted, and
 * PlainNumberText or SignedNumberText spells it. Results are compared exactly, without tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "calc/number_text.h"

namespace {

using calc::ParseLeadingNumber;
using calc::PlainNumberText;
using calc::RoundByPattern;
using calc::SignedNumberText;
using calc::TrimBlanks;

// A number too large for a double reads as this instead of being refused.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Marks a row whose text holds no number, which is not the same as a number that is 0.
constexpr std::nullopt_t none = std::nullopt;

// Blanks are dropped wherever they stand, then the longest leading number counts: " 14 55 " gives
// 1455, and "1.2.3" stops at its second point with 1.2. An exponent without digits is left off, so
// "1e+" is 1. A value too small for a double is still a number, hence 0 and not none for "1e-400".
TEST(ParseLeadingNumber, ReadsTheLeadingNumberAndIgnoresTheRest) {
    // none: the text holds no number, which ParseLeadingNumber reads as 0.
    const struct { const char* text; std::optional<double> value; } cases[] = {
        {"1455", 1455},       {" 14 55 ", 1455},     {"\t14\n55", 1455},  {"1455mm", 1455},
        {"14\r55", 14},       {"1455\r\n", 1455},   // a carriage return is no blank: it ends the number
        {"1,455", 1},         {"1455,3", 1455},      {"1455.3", 1455.3},  {".5", 0.5},
        {"5.", 5},            {"-5", -5},            {"+7", 7},           {"1.5E3", 1500},
        {"1.5e-1x", 0.15},    {"1e", 1},             {"1e+", 1},          {"2E+2", 200},
        {"1.2.3", 1.2},       {"0", 0},              {"-.5", -0.5},       {"", none},
        {"   ", none},        {"abc", none},         {"-", none},         {".", none},
        {"-.", none},         {"mm5", none},         {"l455", none},      {"--5", none},
        {"+-5", none},        {"inf", none},         {"nan", none},       {"0x1F", 0},
        {"1e400", kInf},      {"-1e400", -kInf},     {"1e-400", 0},       {"0.0e999999999999", 0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        // Full-width forms are their ASCII characters; U+3000 is a blank.
        {"１４５５", 1455},   {"\u3000１４\u3000５５\u3000", 1455}, {"１４５５．３", 1455.3},
        {"－５", -5},         {"＋７", 7},           {"１．５Ｅ３", 1500}, {"１．５ｅ－１", 0.15},
        {"1４5５", 1455},     {"．５", 0.5},         {"１４５５，３", 1455}, {"１４５５mm", 1455},
        {"＆Ｈ１０", none},   {"，５", none},        {"－", none},        {"\u3000", none},
        {"\xEF\xBC", none},   {"1\xEF\xBC", 1},  // a cut full-width form ends the number
        // An input method's Chinese punctuation types "。" or "｡" for "."; "，" and "、" end a number.
        {"20。5", 20.5},       {"２０。５", 20.5},    {"２０｡５", 20.5},    {"。５", 0.5},
        {"5。", 5},           {"1。5。3", 1.5},      {"１．５。３", 1.5},  {"1.5e3。", 1500},
        {"２０、５", 20},     {"２０，５", 20},      {"。", none},         {"－。", none},
        {"&H1。5", 1},  // no point in a prefixed number
        // Bytes that a removed blank brings together are not read as one character.
        {"1\xEF\xBC \x90", 1}, {"\xE3 \x80\x80" "5", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calc::ReadLeadingNumber(c.text), c.value);
        EXPECT_EQ(ParseLeadingNumber(c.text), c.value.value_or(0.0));
    }
}

// Bytes that form no whole character pass through, and matching resumes at the next byte: of E3 E3
// 80 82 the first E3 stays, and the other three are U+3002, which becomes a point.
TEST(FoldFullWidth, ReplacesOnlyTheFormsOfANumbersCharacters) {
    const struct { const char* text; const char* folded; } cases[] = {
        {"０１２３４５６７８９", "0123456789"}, {"．＋－Ｅｅ\u3000", ".+-Ee "},
        {"１，５", "1，5"}, {"ａ１Ｆ", "ａ1Ｆ"}, {"mm", "mm"}, {"", ""},
        {"\xEF\xBC", "\xEF\xBC"}, {"\xEF\xBC\x90\xEF", "0\xEF"}, {"\xE3\x80", "\xE3\x80"},
        {"２０。５｡", "20.5."}, {"、，", "、，"}, {"\xE3\xE3\x80\x82", "\xE3."},
    };
    for (const auto& c : cases) EXPECT_EQ(calc::FoldFullWidth(c.text), c.folded) << c.text;
}

// An ASCII character has no form to replace, so '5' gives none. U+FF0F and U+FF1A lie just below ０
// and just above ９, so a digit range one too wide fails here.
TEST(AsciiFormOf, TheFormsOfANumbersCharactersAndNoOthers) {
    const struct { char32_t c; std::optional<char> ascii; } cases[] = {
        {U'０', '0'}, {U'９', '9'}, {U'．', '.'}, {U'。', '.'}, {U'｡', '.'}, {U'＋', '+'}, {U'－', '-'},
        {U'Ｅ', 'E'}, {U'ｅ', 'e'}, {U'\u3000', ' '}, {U'，', none}, {U'、', none}, {U'ａ', none},
        {U'5', none}, {U'\uFF0F', none}, {U'\uFF1A', none}, {U'\u3003', none},
    };
    for (const auto& c : cases) EXPECT_EQ(calc::AsciiFormOf(c.c), c.ascii) << std::uint32_t(c.c);
}

// The text that once took a minute: each removed blank joined the bytes around it into a new
// ideographic space, which was folded and removed again. Read in one pass it holds no number.
TEST(ParseLeadingNumber, MalformedTextIsReadInOnePass) {
    // The counts match: 16384 lead bytes and twice as many continuation bytes let each removal
    // build one more E3 80 80, which is 16384 further rounds for a reader that starts over each
    // time.
    const std::size_t k = 16384;
    const std::string hostile = std::string(k, '\xE3') + "\u3000" + std::string(2 * k, '\x80');
    EXPECT_EQ(calc::ReadLeadingNumber(hostile), none);
    EXPECT_EQ(calc::ReadLeadingNumber("5" + hostile), 5);
}

// Reading stops at the first character outside the base, so "&O78" is 7; with no valid digit after
// the prefix, as in "&O9" or "&H-1", there is no number. "&HFFFF" is 65535, not the -1 of a 16-bit
// integer.
TEST(ParseLeadingNumber, PrefixedIntegersInEitherCaseAndNeverNegative) {
    const struct { const char* text; std::optional<double> value; } cases[] = {
        {"&H10", 16},          {"&O17", 15},          {"&h1f", 31},           {"&o17", 15},
        {"& H 1F", 31},        {"&H1G", 1},           {"&O78", 7},            {"&H", none},
        {"&O", none},          {"&H-1", none},        {"&O9", none},          {"&HFFFF", 65535},
        {"&HFFFFFFFF", 4294967295.0}, {"&O177777", 65535}, {"&O37777777777", 4294967295.0},
        {"&O1777777777777777777777", 18446744073709551615.0}, {"&X5", none}, {"&5", none},
        {"&H１ｅ", 30},        {"&Ｈ1", none},  // only a number's characters have full-width forms read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calc::ReadLeadingNumber(c.text), c.value);
        EXPECT_EQ(ParseLeadingNumber(c.text), c.value.value_or(0.0));
    }
    // 300 hex digits are 1200 bits, past the range of a double, so the value becomes infinity and
    // does not wrap.
    EXPECT_EQ(ParseLeadingNumber("&H" + std::string(300, 'F')), kInf);
}

// Each is the correctly rounded double: up to 15 digits with or without a point, and past them.
TEST(ParseLeadingNumber, DecimalsReadCorrectlyRounded) {
    const struct { const char* text; double value; } cases[] = {
        {"0.05", 0.05},
        {"1455.30", 1455.3},
        {"000.1", 0.1},
        {"5.25", 5.25},
        {"0.3", 0.3},
        {"12345678901234.5", 12345678901234.5},
        {"0.00000000000001", 1e-14},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
        {"1234567890.123456", 1234567890.123456},
        {"0.000000000000001", 1e-15},
        {"9007199254740993", 9007199254740992.0},  // a tie, to even
        {"1.5x", 1.5},
        {"1.5 ", 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Equality without tolerance, since one wrong last bit is what these rows look for.
        EXPECT_EQ(ParseLeadingNumber(c.text), c.value);
    }
}

TEST(ParseLeadingNumber, MinusZeroStaysAZero) {
    EXPECT_EQ(ParseLeadingNumber("-0"), 0.0);
    // The comparison above holds for either zero, so only the sign bit shows that the minus was
    // kept.
    EXPECT_TRUE(std::signbit(ParseLeadingNumber("-0")));
}

// Plain notation covers 0.0001 up to 9999999; 1e7 and 0.00001 switch to an exponent of at least
// two digits. Trailing zeros are dropped, and with them the separator, so 1e7 looks the same in
// both columns. The signed form puts a space where a minus would stand, and minus zero counts as
// unsigned.
TEST(NumberWriters, SevenSignificantDigitsInEitherSeparator) {
    const struct { float value; const char* plain; const char* comma; const char* sign; } cases[] = {
        {15, "15", "15", " 15"},
        {1486, "1486", "1486", " 1486"},
        {0, "0", "0", " 0"},
        {-0.0f, "0", "0", " 0"},
        {-2.5f, "-2.5", "-2,5", "-2.5"},
        {0.5f, "0.5", "0,5", " 0.5"},
        {1.5f, "1.5", "1,5", " 1.5"},
        {20, "20", "20", " 20"},
        {6.9f, "6.9", "6,9", " 6.9"},
        {-0.1f, "-0.1", "-0,1", "-0.1"},
        {15.2000732421875f, "15.20007", "15,20007", " 15.20007"},
        {1.2999267578125f, "1.299927", "1,299927", " 1.299927"},
        {0.35f, "0.35", "0,35", " 0.35"},
        {100, "100", "100", " 100"},
        {1234566.5f, "1234567", "1234567", " 1234567"},  // a tie at the seventh digit goes up
        {999999.97f, "1000000", "1000000", " 1000000"},  // carries into a new digit
        {0.0001f, "0.0001", "0,0001", " 0.0001"},
        {-0.00012345678f, "-0.0001234568", "-0,0001234568", "-0.0001234568"},
        {9999999, "9999999", "9999999", " 9999999"},
        {1e7f, "1E+07", "1E+07", " 1E+07"},
        {12345678, "1.234568E+07", "1,234568E+07", " 1.234568E+07"},
        {0.00001f, "1E-05", "1E-05", " 1E-05"},
        {std::numeric_limits<float>::max(), "3.402823E+38", "3,402823E+38", " 3.402823E+38"},
        {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45", "-1,401298E-45", "-1.401298E-45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(PlainNumberText(c.value, "."), c.plain);
        EXPECT_EQ(PlainNumberText(c.value, ","), c.comma);
        EXPECT_EQ(SignedNumberText(c.value), c.sign);
    }
    // The literal is split before the 5 because a hex escape takes every hex digit that follows
    // it.
    EXPECT_EQ(PlainNumberText(-2.5f, "\xD9\xAB"), "-2\xD9\xAB" "5");  // a multi-byte separator
    // Infinity has no digits to show and gives an empty text.
    EXPECT_EQ(PlainNumberText(std::numeric_limits<float>::infinity(), "."), "");
}

// Only the space counts as a blank here: the tab in "\t1 " stays, although the number reader skips
// tabs.
TEST(TrimBlanks, RemovesOnlyOuterBlanks) {
    const struct { const char* text; const char* trimmed; } cases[] = {
        {" 1.5", "1.5"}, {"-2.5", "-2.5"}, {"  a b  ", "a b"}, {"\t1 ", "\t1"}, {"   ", ""}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << c.text;
}

TEST(RoundByPattern, RoundsTheShownDigitsHalfAwayFromZero) {
    const struct { float value; const char* pattern; float rounded; } cases[] = {
        {6.9299375f, "0.0", 6.9f},  {19.97948f, "0.0", 20},     {-20.02714f, "0.0", -20},
        {-0.805f, "0.0", -0.8f},    {-0.0805f, "0.0", -0.1f},   {1486.3125f, "0", 1486},    {1469.8125f, "0", 1470},
        {0.35f, "0.0", 0.4f},       {1486.5f, "0", 1487},       {-2.5f, "0", -3},
        {0.05f, "0.0", 0.1f},       {-0.05f, "0.0", -0.1f},     {0.0499999f, "0.0", 0},
        {9.96f, "0.0", 10},         {0.5f, "0", 1},             {0.49999997f, "0", 1},  // shown as 0.5000000
        {1e-30f, "0.0", 0},         {12345678, "0", 12345680},  {-1234566.5f, "0", -1234567},
        {std::numeric_limits<float>::max(), "0.0", 3.402823e38f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + c.pattern);
        EXPECT_EQ(RoundByPattern(c.value, c.pattern), c.rounded);
    }
}

TEST(RoundByPattern, ANegativeValueRoundedToZeroIsPositiveZero) {
    // EXPECT_EQ takes both zeros as equal, so the sign bit is checked by itself.
    for (float v : {-0.04f, -0.0f, -1e-20f}) EXPECT_FALSE(std::signbit(RoundByPattern(v, "0.0"))) << v;
    EXPECT_FALSE(std::signbit(RoundByPattern(-0.4f, "0")));
    EXPECT_EQ(PlainNumberText(RoundByPattern(-0.04f, "0.0"), "."), "0");
}

}  // namespace
