#pragma once

#include <cstddef>
#include <optional>

namespace calc {

// One i-angle check: six inputs and six derived values, all single precision so that
// every shown digit can be reproduced from the stored bits.
struct CheckRecord {
    float D1 = 0, D2 = 0, spanMm = 0, sumMm = 0;
    float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    float a2Prime = 0, b2Prime = 0, delta = 0, iAngle = 0;
};

enum class CheckOutcome { DistanceMissing, WithinLimit, OverLimit };

// The limit a check is held to, in whole arc-seconds: the rule's default, and the range a
// user may choose for an instrument of a higher class.
constexpr int kDefaultLimitSeconds = 20;
constexpr int kMinLimitSeconds = 1;
constexpr int kMaxLimitSeconds = 60;

// Why a check was refused. Every refusal comes back from RunCheck as DistanceMissing; only
// the overload with CheckInputs tells which one it was, for the caller that picks the message.
enum class CheckRefusal { None, DistanceMissing, ReadingMissing, EqualDistances, DistancesSwapped, OutOfRange };

// The six inputs as read from their fields: D1 and D2 in metres, the readings in mm. An
// input whose text held no number is empty; it is stored as 0.
struct CheckInputs {
    std::optional<double> D1, D2, a1, b1, a2, b2;
};

struct HeightDiffs {
    float heightDiff1 = 0;
    float heightDiff2 = 0;
};

// Runs the check on the distances D1, D2 and the readings a1, b1, a2, b2 of inputs.
//
// Inputs: each is rounded to single (to nearest) and stored in its field first, even when
// the check is then refused; an input that is no finite single (beyond about ±3.4e38,
// infinite or NaN) is not stored and its field keeps what it held.
//
// Refusals, tested in this order on the singles just read:
//   1. DistanceMissing:  D1 or D2 is empty, zero or negative (a -0, a value too small for a
//                        single and a negative one beyond its range count);
//   2. ReadingMissing:   a1, b1, a2 or b2 is empty (a reading of 0 is a reading);
//   3. OutOfRange:       an input is no finite single;
//   4. EqualDistances:   D1 equals D2 (compared as singles);
//   5. DistancesSwapped: D1 is greater than D2 (D1 is the near staff's distance);
//   6. OutOfRange:       a derived value would not be a finite single.
// A refused check changes no derived field and leaves heightDiffs as it was.
//
// Precision: each formula is evaluated in double on the stored singles and rounded to
// single (to nearest) where its result is kept; a later formula reads the kept single.
//   heightDiff1 = a1 − b1, heightDiff2 = a2 − b2 (kept for the caller only)
//   delta  = ((a2 − b2) − (a1 − b1)) / 2, from the unrounded differences, not heightDiffs
//   spanMm = (D2 − D1) × 1000, sumMm = (D2 + D1) × 1000
//   iAngle = delta × 206265 / spanMm − 1.61E-5 × sumMm (arc-seconds); the second term is
//            the earth's curvature, ρ / 2R = 1.619E-5″ per mm with R = 6 371 000 000 mm
//   a2Prime = a2 − delta × D2 / (D2 − D1), b2Prime = b2 − delta × D1 / (D2 − D1), where
//   D2 − D1 is taken afresh in metres, not from spanMm.
// Two rounding steps follow, by RoundByPattern (half away from zero on the single's
// seven-digit form): iAngle to one decimal, a2Prime and b2Prime to whole millimetres.
//
// Verdict on the rounded iAngle against limitSeconds L (kMinLimitSeconds to kMaxLimitSeconds,
// the caller's to keep in range): WithinLimit when −L < iAngle < L, OverLimit otherwise, so
// exactly L or −L is over the limit (for L = 20 an unrounded 19.95 or −19.95 included).
CheckOutcome RunCheck(CheckRecord& record, const CheckInputs& inputs, HeightDiffs& heightDiffs,
                      CheckRefusal& refusal, int limitSeconds = kDefaultLimitSeconds);

// The input a refusal of RunCheck on these inputs is about, by its place in CheckInputs (D1 0,
// D2 1, a1 2, b1 3, a2 4, b2 5): the first missing distance, the first missing reading, the
// first input out of range, D1 for equal or swapped distances. Nothing for None and for a
// derived value out of range.
std::optional<std::size_t> RefusedInput(const CheckInputs& inputs, CheckRefusal refusal);

// The same check on six numbers, none of them missing, for a caller that needs no reason.
CheckOutcome RunCheck(CheckRecord& record, double D1, double D2, double a1, double b1,
                      double a2, double b2, HeightDiffs& heightDiffs,
                      int limitSeconds = kDefaultLimitSeconds);

}  // namespace calc
