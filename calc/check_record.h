#pragma once

namespace calc {

// One i-angle check: six inputs and six derived values, all single precision so that
// every shown digit can be reproduced from the stored bits.
struct CheckRecord {
    float D1 = 0, D2 = 0, spanMm = 0, sumMm = 0;
    float a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    float a2Prime = 0, b2Prime = 0, delta = 0, iAngle = 0;
};

enum class CheckOutcome { DistanceMissing, WithinLimit, OverLimit };

// Why a check was refused. RunCheck reports every refusal as DistanceMissing; the caller
// that tells the user needs the reason to pick the message.
enum class CheckRefusal { None, DistanceMissing, EqualDistances, OutOfRange };

struct HeightDiffs {
    float heightDiff1 = 0;
    float heightDiff2 = 0;
};

// heightDiffs is set only when the outcome is WithinLimit or OverLimit.
CheckOutcome RunCheck(CheckRecord& record, double D1, double D2, double a1, double b1,
                      double a2, double b2, HeightDiffs& heightDiffs);

// The same check, also telling why it was refused (None when it was not).
CheckOutcome RunCheck(CheckRecord& record, double D1, double D2, double a1, double b1,
                      double a2, double b2, HeightDiffs& heightDiffs, CheckRefusal& refusal);

}  // namespace calc
