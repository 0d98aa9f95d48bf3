/*
 * Checks RunCheck, which takes two distances and four readings, fills a CheckRecord and two height
 * differences, and returns a verdict or a refusal. Inputs describes a row as changes to one worked
 * example, and Check hands it on as CheckInputs. The tests cover the derived values bit for bit,
 * what a refusal may and may not change, the order in which faults are told, and the verdict at
 * other limits. RefusedInput is tested with the reason that RunCheck has just given, since it
 * needs both the inputs and that reason.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "calc/check_record.h"
#include "check_test_support.h"

namespace {

using calc::CheckOutcome;
using calc::CheckRecord;
using calc::CheckRefusal;
using calc::RunCheck;

// An empty input is a field whose text held no number.
struct Inputs {
    // The defaults are the worked example, and a row lists only the leading fields it changes: {5,
    // 0} keeps all four readings, and {} is the example itself. The order D1, D2, a1, b1, a2, b2
    // is also the order of the field indexes in RefusedInput's test.
    std::optional<double> D1 = 5, D2 = 45, a1 = 1455, b1 = 1440, a2 = 1488, b2 = 1470;
};
constexpr std::nullopt_t none = std::nullopt;

// The values are singles and are compared for equality, so a step carried out in another precision
// can fail a row.
struct Expected {
    float delta, spanMm, sumMm, iAngle, a2Prime, b2Prime;
    CheckOutcome outcome;
};

// Passes no limit, so the verdict is against the default of 20.
CheckOutcome Check(CheckRecord& r, const Inputs& in, calc::HeightDiffs& hd, CheckRefusal& why) {
    return RunCheck(r, calc::CheckInputs{in.D1, in.D2, in.a1, in.b1, in.a2, in.b2}, hd, why);
}

// Covers inputs as well as derived fields: an infinity or NaN must not reach the record by either
// way.
bool AllFinite(const CheckRecord& r) {
    for (float v : {r.D1, r.D2, r.spanMm, r.sumMm, r.a1, r.a2, r.b1, r.b2, r.a2Prime, r.b2Prime,
                    r.delta, r.iAngle})
        if (!std::isfinite(v)) return false;
    return true;
}

// The worked example by hand: the height differences are 15 and 18, so delta is (18 - 15) / 2 =
// 1.5. The i-angle is 206265 x 1.5 / 40000 - 1.61E-5 x 50000 = 7.735 - 0.805 = 6.93, kept as 6.9.
// The corrected readings are 1488 - 1.5 x 45 / 40 = 1486.3, kept as 1486, and 1470 - 1.5 x 5 / 40
// = 1469.8, kept as 1470. The verdict goes by the rounded i-angle: D2 41 gives about 19.95, which
// becomes 20 and is over.
TEST(RunCheck, StoresInputsAndDerivesEveryFieldBitForBit) {
    const auto W = CheckOutcome::WithinLimit;
    const auto O = CheckOutcome::OverLimit;
    const struct { const char* name; Inputs in; Expected out; } cases[] = {
        {"worked example", {}, {1.5f, 40000, 50000, 6.9f, 1486, 1470, W}},
        {"exactly 20 is over", {1, 41, 1455, 1440, 1493}, {4, 40000, 42000, 20, 1489, 1470, O}},
        {"exactly -20 is over", {1, 32.8, 1455, 1440, 1479}, {-3, 31800, 33800, -20, 1482, 1470, O}},
        {"19.9 is within", {1, 36.2, 1455, 1440, 1492}, {3.5f, 35200, 37200, 19.9f, 1488, 1470, W}},
        // The curvature term decides: a tenth of it would give 20.8 (over) and -19.2 (within).
        {"19.9 within by the curvature term", {10, 50, 1455, 1440, 1493.1},
         {4.04998779296875f, 40000, 60000, 19.9f, 1488, 1469, W}},
        {"-20 over by the curvature term", {10, 50, 1455, 1440, 1477.6},
         {-3.70001220703125f, 40000, 60000, -20, 1482, 1471, O}},
        {"far over", {5, 45, 1455, 1440, 1500, 1470}, {7.5f, 40000, 50000, 37.9f, 1492, 1469, O}},
        {"negative delta", {5, 45, 1455, 1440, 1480, 1470}, {-2.5f, 40000, 50000, -13.7f, 1483, 1470, W}},
        {"readings of zero", {5, 45, 0, 0, 0, 0}, {0, 40000, 50000, -0.8f, 0, 0, W}},
        {"decimal readings", {5, 45, 1455.3, 1440.1, 1488.2, 1470.4},
         {1.2999267578125f, 40000, 50000, 5.9f, 1487, 1470, W}},
        // Each row below turns on one rounding to single: kept in double, that value would
        // change a shown digit.
        {"19.9499975 rounds from its single to 20", {6.9, 88.5, 1455, 1440, 1502}, {8.5f, 81600, 95400, 20, 1493, 1469, O}},
        {"divided by the single spanMm", {13.6, 16.2, 1455, 1440, 1496},
         {5.5f, 2600.00048828125f, 29800.001953125f, 435.8f, 1462, 1441, O}},
        {"distances as singles", {21.7, 24.3, 1455, 1440, 1518}, {16.5f, 2599.99853515625f, 46000, 1308.3f, 1364, 1332, O}},
        {"delta as a single", {26.4, 52.8, 1021.3, 1846.9, 1952.3, 1514.1}, {631.900024f, 26400, 79200, 4935.8f, 689, 882, O}},
        {"corrected readings rounded from singles", {10.4, 18.4, 1455, 1440, 1475}, {-5, 8000, 28800, -129.4f, 1487, 1477, O}},
        {"corrections divide by D2 - D1 in metres", {40.7, 97.4, 1286.5, 1631, 1936.3, 1438.1},
         {421.350037f, 56700, 138100, 1530.6f, 1213, 1136, O}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckRecord r;
        calc::HeightDiffs hd;
        // Starts as a refusal, so that the check for None below fails if RunCheck leaves it
        // untouched.
        CheckRefusal why = CheckRefusal::OutOfRange;
        EXPECT_EQ(Check(r, c.in, hd, why), c.out.outcome);
        EXPECT_EQ(why, CheckRefusal::None);
        EXPECT_EQ(r.D1, static_cast<float>(*c.in.D1));
        EXPECT_EQ(r.b2, static_cast<float>(*c.in.b2));
        EXPECT_EQ(r.delta, c.out.delta);
        EXPECT_EQ(r.spanMm, c.out.spanMm);
        EXPECT_EQ(r.sumMm, c.out.sumMm);
        EXPECT_EQ(r.iAngle, c.out.iAngle);
        EXPECT_EQ(r.a2Prime, c.out.a2Prime);
        EXPECT_EQ(r.b2Prime, c.out.b2Prime);
    }
}

TEST(RunCheck, HeightDifferencesAreSinglesButDeltaUsesTheUnroundedOnes) {
    CheckRecord r;
    calc::HeightDiffs hd;
    EXPECT_EQ(RunCheck(r, 5, 45, 1455.3, 1440.1, 1488.2, 1470.4, hd), CheckOutcome::WithinLimit);
    // The readings become singles before they are subtracted, which is why this is not the single
    // nearest 15.2.
    EXPECT_EQ(hd.heightDiff1, 15.2000732421875f);
    EXPECT_EQ(hd.heightDiff2, 17.7999267578125f);

    // 1e8 - 1.5 is no single (it narrows to 1e8), so delta from the kept differences would be 0.
    EXPECT_EQ(RunCheck(r, 5, 45, 1e8, 1.5, 1e8, 0, hd), CheckOutcome::WithinLimit);
    // Singles near 1e8 are 8 apart, so 99999998.5 and 1e8 both narrow to 1e8. The unrounded
    // differences are still 1.5 apart, and half of that is the 0.75 below.
    EXPECT_EQ(hd.heightDiff1, hd.heightDiff2);
    EXPECT_EQ(r.delta, 0.75f);
}

// Faults are told in a fixed order: a missing distance, a missing reading, an input out of range,
// swapped distances, then a result out of range. Rows with two faults pin this order down. Zero,
// negative and absent distances all count as missing, and distances are compared as singles:
// 45.000001 equals 45, while 45.000004 is one step above it.
TEST(RunCheck, RefusalsKeepDerivedFieldsAndStoreOnlyFiniteInputs) {
    const struct { const char* name; Inputs in; CheckRefusal why; } cases[] = {
        {"D1 zero", {0, 45}, CheckRefusal::DistanceMissing},
        {"D2 zero", {5, 0}, CheckRefusal::DistanceMissing},
        {"D1 minus zero", {-0.0, 45}, CheckRefusal::DistanceMissing},
        {"D2 underflows to zero", {5, 1e-50}, CheckRefusal::DistanceMissing},
        {"D1 holds no number", {none, 45}, CheckRefusal::DistanceMissing},
        {"D1 negative", {-5, 45}, CheckRefusal::DistanceMissing},
        {"D2 negative", {5, -45}, CheckRefusal::DistanceMissing},
        {"D2 negative beyond single", {5, -1e39}, CheckRefusal::DistanceMissing},
        {"D2 negative and tiny", {5, -1e-50}, CheckRefusal::DistanceMissing},
        {"missing is told before range", {0, 45, 1e39}, CheckRefusal::DistanceMissing},
        {"a1 holds no number", {5, 45, none}, CheckRefusal::ReadingMissing},
        {"b2 holds no number", {5, 45, 1455, 1440, 1488, none}, CheckRefusal::ReadingMissing},
        {"a missing distance is told before a missing reading", {5, 0, 1455, none}, CheckRefusal::DistanceMissing},
        {"a missing reading is told before range", {5, 45, 1e39, 1440, none}, CheckRefusal::ReadingMissing},
        {"a missing reading is told before equal distances", {45, 45, 1455, 1440, none}, CheckRefusal::ReadingMissing},
        {"equal distances", {45, 45}, CheckRefusal::EqualDistances},
        {"equal as singles", {45.000001, 45}, CheckRefusal::EqualDistances},
        {"D1 greater than D2", {45, 5}, CheckRefusal::DistancesSwapped},
        {"greater by the least step of a single", {45.000004, 45}, CheckRefusal::DistancesSwapped},
        {"a negative distance is missing, not swapped", {5, -45}, CheckRefusal::DistanceMissing},
        {"a missing reading is told before swapped distances", {45, 5, none}, CheckRefusal::ReadingMissing},
        {"range is told before swapped distances", {45, 5, 1e39}, CheckRefusal::OutOfRange},
        {"swapped distances are told before a result out of range", {45, 5, 3e38, -3e38}, CheckRefusal::DistancesSwapped},
        {"reading beyond single", {5, 45, 1e39}, CheckRefusal::OutOfRange},
        {"distance beyond single", {5, 1e39}, CheckRefusal::OutOfRange},
        {"infinite reading", {5, 45, 1455, 1440, HUGE_VAL}, CheckRefusal::OutOfRange},
        {"height difference overflows", {5, 45, 3e38, -3e38}, CheckRefusal::OutOfRange},
        {"i-angle overflows", {1e-40, 2e-40}, CheckRefusal::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheckRecord r;
        calc::HeightDiffs hd{123, 456};
        CheckRefusal why = CheckRefusal::None;
        // A successful run comes first, so the record holds known values that the refused run
        // could spoil.
        ASSERT_EQ(Check(r, Inputs{}, hd, why), CheckOutcome::WithinLimit);
        const CheckRecord before = r;
        // The successful run has written its own differences, so the marks are set again before
        // the refused one.
        hd = {123, 456};

        // Each refusal returns this one outcome, whatever the reason; only the last argument tells
        // them apart.
        EXPECT_EQ(Check(r, c.in, hd, why), CheckOutcome::DistanceMissing);
        EXPECT_EQ(why, c.why);
        EXPECT_TRUE(calc::SameDerivedFields(r, before));
        EXPECT_TRUE(AllFinite(r));
        EXPECT_EQ(hd.heightDiff1, 123);
        EXPECT_EQ(hd.heightDiff2, 456);
        const std::optional<double> inputs[] = {c.in.D1, c.in.D2, c.in.a1, c.in.b1, c.in.a2, c.in.b2};
        const float stored[] = {r.D1, r.D2, r.a1, r.b1, r.a2, r.b2};
        const float previous[] = {before.D1, before.D2, before.a1, before.b1, before.a2, before.b2};
        for (int i = 0; i < 6; ++i) {
            // 1e39 has no finite single, so a1 keeps the 1455 of the run before, while a 0 for D1
            // in the same row is stored. Finite inputs are thus stored even though the check is
            // refused.
            const float single = static_cast<float>(inputs[i].value_or(0.0));  // no number is 0
            EXPECT_EQ(stored[i], std::isfinite(single) ? single : previous[i]) << "input " << i;
        }
    }
}

// The verdict against a limit L other than 20: a rounded i-angle of L - 0.1 is within, one of
// L or -L is over. By hand, with D1 1, a1 1455, b1 1440, b2 1470:
//   D2 40.7, a2 1491: delta 3, 618795 / 39700 - 1.61E-5 x 41700 = 15.58678 - 0.67137 = 14.91541 -> 14.9
//   D2 40.5, a2 1491: delta 3, 618795 / 39500 - 1.61E-5 x 41500 = 15.66570 - 0.66815 = 14.99755 -> 15
//   D2 44.4, a2 1479: delta -3, -618795 / 43400 - 1.61E-5 x 45400 = -14.25795 - 0.73094 -> -15
// (44.4 and 40.7 are no singles, but their spans and sums round to the whole millimetres above.)
TEST(RunCheck, TheLimitIsHeldStrictly) {
    const auto W = CheckOutcome::WithinLimit;
    const auto O = CheckOutcome::OverLimit;
    const struct { const char* name; Inputs in; float iAngle; CheckOutcome at20, at15; } cases[] = {
        {"14.9", {1, 40.7, 1455, 1440, 1491}, 14.9f, W, W},
        {"15", {1, 40.5, 1455, 1440, 1491}, 15, W, O},
        {"-15", {1, 44.4, 1455, 1440, 1479}, -15, W, O},
        {"19.9", {1, 36.2, 1455, 1440, 1492}, 19.9f, W, O},
        {"20", {1, 41, 1455, 1440, 1493}, 20, O, O},
        {"-20", {1, 32.8, 1455, 1440, 1479}, -20, O, O},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row runs at both limits, so one i-angle is seen to change its verdict with the
        // limit alone: 19.9 is within 20 but over 15.
        for (const auto& [limit, expected] : {std::pair{20, c.at20}, std::pair{15, c.at15}}) {
            CheckRecord r;
            calc::HeightDiffs hd;
            CheckRefusal why = CheckRefusal::OutOfRange;
            EXPECT_EQ(RunCheck(r, calc::CheckInputs{c.in.D1, c.in.D2, c.in.a1, c.in.b1, c.in.a2, c.in.b2}, hd, why, limit),
                      expected) << "limit " << limit;
            EXPECT_EQ(why, CheckRefusal::None);
            EXPECT_EQ(r.iAngle, c.iAngle);
            // The overload with plain numbers must agree. The dereferences need a value in all six
            // inputs, so no row of this table may use none.
            EXPECT_EQ(RunCheck(r, *c.in.D1, *c.in.D2, *c.in.a1, *c.in.b1, *c.in.a2, *c.in.b2, hd, limit), expected);
        }
    }
    // The default is the rule's 20, and the ends of the range hold too.
    CheckRecord r;
    calc::HeightDiffs hd;
    // The same inputs are over at 15 in the table, so this fails if the default is 15 or less.
    EXPECT_EQ(RunCheck(r, 1, 40.5, 1455, 1440, 1491, 1470, hd), CheckOutcome::WithinLimit);
    // The worked example's 6.9 is already over at the smallest limit.
    EXPECT_EQ(RunCheck(r, 5, 45, 1455, 1440, 1488, 1470, hd, calc::kMinLimitSeconds), CheckOutcome::OverLimit);
    // An i-angle of 20, over by default, is within at the largest limit.
    EXPECT_EQ(RunCheck(r, 1, 41, 1455, 1440, 1493, 1470, hd, calc::kMaxLimitSeconds), CheckOutcome::WithinLimit);
}

// The field a refusal points at: the first one at fault, D1 for the two distances together,
// none for a result out of range.
TEST(RefusedInput, TheFirstInputAtFault) {
    // Indexes count from 0 in the order of the inputs, and with several faults the lowest one
    // wins: a1 and b2 missing give 2. An overflowing height difference has no single input to
    // blame and gives none.
    const struct { const char* name; Inputs in; std::optional<std::size_t> field; } cases[] = {
        {"D1 missing", {none, 0}, 0},
        {"D2 missing", {5, -1}, 1},
        {"a1 and b2 missing", {5, 45, none, 1440, 1488, none}, 2},
        {"b1 missing", {5, 45, 1455, none}, 3},
        {"b2 missing", {5, 45, 1455, 1440, 1488, none}, 5},
        {"D2 and a2 out of range", {5, 1e39, 1455, 1440, 1e39}, 1},
        {"b2 out of range", {5, 45, 1455, 1440, 1488, -1e39}, 5},
        {"equal distances", {45, 45}, 0},
        {"swapped distances", {45, 5}, 0},
        {"a result out of range", {5, 45, 3e38, -3e38}, none},
        {"no refusal", {}, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const calc::CheckInputs in{c.in.D1, c.in.D2, c.in.a1, c.in.b1, c.in.a2, c.in.b2};
        CheckRecord r;
        calc::HeightDiffs hd;
        CheckRefusal why = CheckRefusal::None;
        // Run only for its reason; the outcome is not looked at here.
        RunCheck(r, in, hd, why);
        EXPECT_EQ(calc::RefusedInput(in, why), c.field);
    }
}

// This overload has no argument for the reason, so equal and swapped distances both show only as
// DistanceMissing.
TEST(RunCheck, TheShortOverloadGivesTheSameOutcome) {
    CheckRecord r;
    calc::HeightDiffs hd;
    EXPECT_EQ(RunCheck(r, 45, 45, 1, 2, 3, 4, hd), CheckOutcome::DistanceMissing);
    EXPECT_EQ(RunCheck(r, 45, 5, 1, 2, 3, 4, hd), CheckOutcome::DistanceMissing);
    EXPECT_EQ(RunCheck(r, 1, 41, 1455, 1440, 1493, 1470, hd), CheckOutcome::OverLimit);
}

}  // namespace
