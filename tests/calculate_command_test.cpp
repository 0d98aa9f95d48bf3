/*
 * Runs command::CalculateCommand on the six field texts as they would be typed and compares the
 * message and label texts it returns. The table tests give each row a new calc::CheckRecord, so no
 * row depends on the one before; the test of repeated presses shares one record on purpose, to
 * show what a refused press stores and what it leaves alone. A press within or over the limit
 * yields both a message and texts, a refused press a message only. The last test changes the
 * process-wide C locale and has to put it back.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>

#include "check_test_support.h"
#include "command/calculate_command.h"

namespace {

using Fields = std::array<std::string, 6>;  // Text5, Text6, Text1, Text2, Text3, Text4
// Differences 1455-1440 = 15 and 1488-1470 = 18, half their gap 1.5 mm. With distances in
// millimetres, 1.5×206265/40000 = 7.73, less 0.0000161×50000 = 0.81, leaves 6.9 seconds, well
// within 20. The other tests mostly change one or two of these fields.
const Fields kWorked = {"5", "45", "1455", "1440", "1488", "1470"};

// Prompt, title and icon are compared together, so a changed icon fails a test just as a changed
// wording does.
const command::CheckMessage kWithin{"符合要求,可以使用", "合格", command::IconStyle::Information};
// The prompt contains the limit, so this constant fits only presses judged at 20.
const command::CheckMessage kOver{"i角>20,超限!", "请检校", command::IconStyle::Error};
// Covers more than an empty distance: zero, a negative number, text without a number, and 1e-50,
// which becomes zero in single precision, all end here.
const command::CheckMessage kMissing{"请输入距离!", "提示", command::IconStyle::Error};
const command::CheckMessage kReading{"请输入标尺读数!", "提示", command::IconStyle::Error};
const command::CheckMessage kEqual{"D1与D2不能相等!", "提示", command::IconStyle::Error};
const command::CheckMessage kSwapped{"D1应小于D2!", "提示", command::IconStyle::Error};
const command::CheckMessage kRange{"数值超出范围!", "提示", command::IconStyle::Error};

// Indices follow Fields, not the numbers in the field names: 2 is Text1 and 0 is Text5. The index
// is not checked, so it must stay within 0 to 5. With({{4, "1493"}}) changes only the second far
// reading.
Fields With(std::initializer_list<std::pair<int, const char*>> changes) {
    Fields f = kWorked;
    for (const auto& [index, text] : changes) f[static_cast<std::size_t>(index)] = text;
    return f;
}

// Arguments go by position in the order 10, 11, 6, 9, 13, 14. For the worked example the last two
// are the second pair of readings less their share of the error: 1488-1.5×45/40 = 1486.3 gives
// 1486, and 1470-1.5×5/40 = 1469.8 gives 1470.
command::ResultTexts Labels(const char* l10, const char* l11, const char* l6, const char* l9,
                       const char* l13, const char* l14) {
    return {l10, l11, l6, l9, l13, l14};
}

TEST(CalculateCommand, WritesTheSixLabelsAndTheVerdict) {
    // Field indices: 0 Text5 (D1), 1 Text6 (D2), 2 Text1 (a1), 3 Text2, 4 Text3 (a2), 5 Text4.
    const struct {
        // The separator shapes only the first two labels: with a comma they read 15,20007 and
        // 17,79993 while the third stays 1.299927mm. It does not widen what is read, since
        // "1455,3" still counts as 1455 and gives a difference of 15.
        const char* name; Fields fields; const char* separator; command::ResultTexts texts; command::CheckMessage message;
    } cases[] = {
        {"worked example", kWorked, ".", Labels("15", "18", "1.5mm", "6.9秒", "1486", "1470"), kWithin},
        {"twenty is over", With({{0, "1"}, {1, "41"}, {4, "1493"}}), ".", Labels("15", "23", "4mm", "20秒", "1489", "1470"), kOver},
        {"minus twenty", With({{0, "1"}, {1, "32.8"}, {4, "1479"}}), ".", Labels("15", "9", "-3mm", "-20秒", "1482", "1470"), kOver},
        // Within or over by the curvature term alone: a tenth of it would give 20.8 and -19.2.
        {"19.9 by the curvature term", {"10", "50", "1455", "1440", "1493.1", "1470"}, ".",
         Labels("15", "23.09998", "4.049988mm", "19.9秒", "1488", "1469"), kWithin},
        {"-20 by the curvature term", {"10", "50", "1455", "1440", "1477.6", "1470"}, ".",
         Labels("15", "7.599976", "-3.700012mm", "-20秒", "1482", "1471"), kOver},
        {"far over", With({{4, "1500"}}), ".", Labels("15", "30", "7.5mm", "37.9秒", "1492", "1469"), kOver},
        {"whole i-angle", With({{4, "1483"}}), ".", Labels("15", "13", "-1mm", "-6秒", "1484", "1470"), kWithin},
        {"decimals", With({{2, "1455.3"}, {3, "1440.1"}, {4, "1488.2"}, {5, "1470.4"}}), ".",
         Labels("15.20007", "17.79993", "1.299927mm", "5.9秒", "1487", "1470"), kWithin},
        {"decimals, comma locale", With({{2, "1455.3"}, {3, "1440.1"}, {4, "1488.2"}, {5, "1470.4"}}), ",",
         Labels("15,20007", "17,79993", "1.299927mm", "5.9秒", "1487", "1470"), kWithin},
        {"locale separator typed", With({{2, "1455,3"}}), ",", Labels("15", "18", "1.5mm", "6.9秒", "1486", "1470"), kWithin},
        {"readings of zero are readings", With({{2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}}), ".", Labels("0", "0", "0mm", "-0.8秒", "0", "0"), kWithin},
        {"half a millimetre", With({{4, "1471"}, {5, "1452"}}), ".", Labels("15", "19", "2mm", "9.5秒", "1469", "1452"), kWithin},
        {"delta below one", With({{4, "1471"}}), ".", Labels("15", "1", "-7mm", "-36.9秒", "1479", "1471"), kOver},
        // Distances no binary fraction holds: the verdict hangs on rho and on the stored span.
        {"an i-angle of 19.9499975 is over", {"6.9", "88.5", "1455", "1440", "1502", "1470"}, ".",
         Labels("15", "32", "8.5mm", "20秒", "1493", "1469"), kOver},
        {"divided by the stored span", {"13.6", "16.2", "1455", "1440", "1496", "1470"}, ".",
         Labels("15", "26", "5.5mm", "435.8秒", "1462", "1441"), kOver},
        // What an input method types in full-width mode reads as the ASCII it stands for.
        {"full-width digits", {"１", "４１", "１４５５", "１４４０", "１４９３", "１４７０"}, ".",
         Labels("15", "23", "4mm", "20秒", "1489", "1470"), kOver},
        {"full-width point, signs, exponent and spaces", {"＋５", "４５", "１４５５．３", "　１４４０．１　", "１．４８８２Ｅ３", "１４７０４ｅ－１"}, ".",
         Labels("15.20007", "17.79993", "1.299927mm", "5.9秒", "1487", "1470"), kWithin},
        // In its Chinese punctuation mode an input method types "。" (or "｡") for ".".
        {"ideographic full stops", {"５。", "４５｡０", "１４５５。３", "1440｡1", "1488。2", "１４７０｡４"}, ".",
         Labels("15.20007", "17.79993", "1.299927mm", "5.9秒", "1487", "1470"), kWithin},
        {"a full-width comma still ends the number", With({{2, "１４５５，３"}}), ".",
         Labels("15", "18", "1.5mm", "6.9秒", "1486", "1470"), kWithin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc::CheckRecord record;
        // No limit is passed, so the default applies; the rows expecting kOver hold it to 20.
        const command::CalculateResult result = command::CalculateCommand(record, c.fields, c.separator);
        EXPECT_EQ(result.message, c.message);
        // Must stop the test here, because the next line dereferences the optional. Rows over the
        // limit pass this too: their labels are still filled.
        ASSERT_TRUE(result.texts.has_value());
        EXPECT_EQ(*result.texts, c.texts);
    }
}

// The limit itself counts as over, on either side of zero, and the angle is judged as rounded to a
// tenth. With distances 1 and 40.5 and a half gap of 3, 3×206265/39500-0.668 = 14.9975 becomes 15
// and fails at 15, yet passes at 20.
TEST(CalculateCommand, TheOverLimitPromptNamesTheLimit) {
    const command::CheckMessage over15{"i角>15,超限!", "请检校", command::IconStyle::Error};
    const struct { const char* name; Fields fields; int limit; command::CheckMessage message; } cases[] = {
        {"15 at 15", With({{0, "1"}, {1, "40.5"}, {4, "1491"}}), 15, over15},
        {"-15 at 15", With({{0, "1"}, {1, "44.4"}, {4, "1479"}}), 15, over15},
        {"14.9 at 15", With({{0, "1"}, {1, "40.7"}, {4, "1491"}}), 15, kWithin},
        {"15 at 20", With({{0, "1"}, {1, "40.5"}, {4, "1491"}}), 20, kWithin},
        {"20 at 20", With({{0, "1"}, {1, "41"}, {4, "1493"}}), 20, kOver},
        {"6.9 at 1", kWorked, 1, {"i角>1,超限!", "请检校", command::IconStyle::Error}},
        {"20 at 60", With({{0, "1"}, {1, "41"}, {4, "1493"}}), 60, kWithin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc::CheckRecord record;
        const command::CalculateResult result = command::CalculateCommand(record, c.fields, ".", c.limit);
        EXPECT_EQ(result.message, c.message);
        EXPECT_TRUE(result.texts.has_value());
    }
}

// Range is judged in single precision, whose largest value is about 3.4e38: 1e39 is refused as a
// reading, and 3e38 less -3e38 as a difference. Likewise 45.000001 rounds to 45 there, so it
// counts as equal to D2.
TEST(CalculateCommand, RefusedPressesGiveOnlyAMessage) {
    const struct { const char* name; Fields fields; command::CheckMessage message; } cases[] = {
        {"D1 empty", With({{0, ""}}), kMissing},   {"D1 zero", With({{0, "0"}}), kMissing},
        {"D1 text", With({{0, "abc"}}), kMissing}, {"D2 empty", With({{1, ""}}), kMissing},
        {"D2 zero", With({{1, "0"}}), kMissing},   {"D2 text", With({{1, "abc"}}), kMissing},
        {"D1 minus zero", With({{0, "-0"}}), kMissing}, {"D1 tiny", With({{0, "1e-50"}}), kMissing},
        {"D1 negative", With({{0, "-5"}}), kMissing}, {"D2 negative", With({{1, "－４５"}}), kMissing},
        {"D1 greater than D2", {"45", "5", "1455", "1440", "1488", "1470"}, kSwapped},
        {"D1 greater by a point typed as 。", With({{0, "45。5"}}), kSwapped},
        {"equal", With({{0, "45"}}), kEqual},      {"equal as singles", With({{0, "45.000001"}}), kEqual},
        {"reading too large", With({{2, "1e39"}}), kRange}, {"reading infinite", With({{3, "-1e400"}}), kRange},
        {"difference too large", With({{2, "3e38"}, {3, "-3e38"}}), kRange},
        // The refusals in their order: distance, reading, range, equal distances, swapped
        // distances, a result out of range.
        {"a missing distance comes before a missing reading", With({{1, ""}, {2, ""}}), kMissing},
        {"a negative distance comes before a missing reading", With({{1, "-45"}, {2, ""}}), kMissing},
        {"a missing reading comes before range", With({{2, "1e39"}, {5, ""}}), kReading},
        {"a missing reading comes before equal distances", With({{0, "45"}, {3, "-"}}), kReading},
        {"a missing reading comes before swapped distances", {"45", "5", "", "1440", "1488", "1470"}, kReading},
        {"range comes before swapped distances", {"45", "5", "1455", "1e39", "1488", "1470"}, kRange},
        {"swapped distances come before a result out of range", {"45", "5", "3e38", "-3e38", "1488", "1470"}, kSwapped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc::CheckRecord record;
        const command::CalculateResult result = command::CalculateCommand(record, c.fields, ".");
        EXPECT_EQ(result.message, c.message);
        EXPECT_FALSE(result.texts.has_value());
    }
}

// Every way a reading field can hold no number, in each of Text1 to Text4.
TEST(CalculateCommand, AReadingWithoutANumberIsRefused) {
    // Indices 2 to 5 are the four readings; the distances at 0 and 1 are left out because they
    // answer with kMissing. The last text is a UTF-8 sequence cut off after two of its three
    // bytes, which must be refused like any other non-number.
    for (std::size_t field = 2; field < 6; ++field)
        for (const char* text : {"", "   ", "\t", "abc", "-", "+", ".", "-.", "mm5", "l455", "&H", "&Hx", "&O9", "，5", "\xEF\xBC"}) {
            SCOPED_TRACE(testing::Message() << "field " << field << " \"" << text << '"');
            // Starts from the worked example each time, so the one bad reading is the sole cause
            // of the refusal.
            Fields fields = kWorked;
            fields[field] = text;
            calc::CheckRecord record;
            const command::CalculateResult result = command::CalculateCommand(record, fields, ".");
            EXPECT_EQ(result.message, kReading);
            EXPECT_FALSE(result.texts.has_value());
        }
}

TEST(CalculateCommand, RepeatedPressesOnOneRecord) {
    calc::CheckRecord record;
    const auto first = command::CalculateCommand(record, kWorked, ",");
    ASSERT_TRUE(first.texts);
    // A copy, not a reference, so later presses on record cannot alter what they are compared
    // with.
    const calc::CheckRecord complete = record;

    // Refused presses store their inputs but leave every derived field of the last complete run.
    for (const Fields& refused : {With({{3, "abc"}}), With({{0, ""}}), With({{0, "45"}}), With({{2, "1e39"}})}) {
        const auto again = command::CalculateCommand(record, refused, ",");
        EXPECT_FALSE(again.texts);
        EXPECT_TRUE(calc::SameDerivedFields(record, complete));
    }
    // The press before the last typed 45 as D1; the last one, refused for 1e39, typed 5 again. So
    // the inputs in range are stored even when another field is out of range.
    EXPECT_EQ(record.D1, 5.0f);
    EXPECT_EQ(record.a1, 1455.0f);  // the out-of-range 1e39 was not stored

    // A reading that held no number is stored as 0, as the refused press read it.
    EXPECT_FALSE(command::CalculateCommand(record, With({{5, "mm"}}), ",").texts);
    EXPECT_EQ(record.b2, 0.0f);
    EXPECT_TRUE(calc::SameDerivedFields(record, complete));

    // After the refusals, the same inputs must give the first result again, so nothing stored by
    // them may leak into a new calculation.
    const auto repeat = command::CalculateCommand(record, kWorked, ",");
    ASSERT_TRUE(repeat.texts);
    EXPECT_EQ(*repeat.texts, *first.texts);
    EXPECT_EQ(repeat.message, first.message);
}

// Qt sets the C library's locale from LANG; with a comma locale in force nothing read or
// written may change.
TEST(CalculateCommand, TheCLibraryLocaleChangesNothing) {
    // Called with a null name, setlocale only reports the current locale. Its string may be
    // overwritten by the next call, hence the copy.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* comma = nullptr;
    // The C library's names for it on Linux, then on Windows.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de-DE", "German_Germany.1252"})
        if (std::setlocale(LC_ALL, name)) {
            // A successful call has already switched the locale, so the search stops at the first
            // name that works.
            comma = name;
            break;
        }
    // Nothing needs restoring on this path, since a failed setlocale leaves the locale as it was.
    if (!comma) GTEST_SKIP() << "no comma locale is generated on this machine";
    calc::CheckRecord record;
    // Reading by the C locale would stop at the point: 1455.3 and 1440.1 would become 1455 and
    // 1440, and the first label 15 instead of 15.20007.
    const auto result =
        command::CalculateCommand(record, {"5", "45", "1455.3", "1440.1", "1488.2", "1470.4"}, ".");
    // Comes before the assertion, which leaves the function on failure and would otherwise carry
    // the comma locale into later tests in this process.
    std::setlocale(LC_ALL, previous.c_str());
    ASSERT_TRUE(result.texts);
    // The tail of 15.20007 is the rounding of single precision readings, not a typing slip; exact
    // arithmetic would give 15.2.
    EXPECT_EQ(result.texts->label10, "15.20007");
    EXPECT_EQ(result.texts->label6, "1.299927mm");
    EXPECT_EQ(result.texts->label9, "5.9秒");
}

}  // namespace
