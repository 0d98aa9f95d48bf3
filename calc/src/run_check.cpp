#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calc/check_record.h"
#include "calc/number_text.h"

namespace calc {
namespace {

constexpr std::int32_t kRhoSeconds = 206265;  // arc-seconds per radian
constexpr double kSumCorrectionFactor = 1.61E-5;
constexpr int kMmPerMetre = 1000;
constexpr int kHalvingDivisor = 2;

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "the stored digits rely on IEEE 754 singles and doubles");

// IEEE narrowing, to nearest; a magnitude past the single range becomes an infinity.
float ToSingle(double value) { return static_cast<float>(value); }

double Wide(float value) { return static_cast<double>(value); }

struct Derived {
    HeightDiffs heightDiffs;
    float delta = 0, spanMm = 0, sumMm = 0, iAngle = 0, a2Prime = 0, b2Prime = 0;

    bool AllFinite() const {
        for (float v : {heightDiffs.heightDiff1, heightDiffs.heightDiff2, delta, spanMm, sumMm,
                        iAngle, a2Prime, b2Prime})
            if (!std::isfinite(v)) return false;
        return true;
    }
};

// Each formula runs in double on the stored singles and is narrowed only where it is kept.
// Nothing comes back when a value would not be a finite single.
std::optional<Derived> Derive(const CheckRecord& r) {
    const double D1 = Wide(r.D1), D2 = Wide(r.D2);
    const double a1 = Wide(r.a1), b1 = Wide(r.b1), a2 = Wide(r.a2), b2 = Wide(r.b2);
    Derived d;
    d.heightDiffs.heightDiff1 = ToSingle(a1 - b1);
    d.heightDiffs.heightDiff2 = ToSingle(a2 - b2);
    // Taken from the double differences, not from the two narrowed ones above. Readings 1455,
    // 1440, 1488 and 1470 give differences 15 and 18, so delta is 1.5.
    d.delta = ToSingle(((a2 - b2) - (a1 - b1)) / kHalvingDivisor);
    d.spanMm = ToSingle((D2 - D1) * kMmPerMetre);
    d.sumMm = ToSingle((D2 + D1) * kMmPerMetre);
    const double delta = Wide(d.delta);
    // With distances 5 and 45, spanMm is 40000 and sumMm 50000: 1.5 × 206265 / 40000 − 0.805 is
    // about 6.93.
    d.iAngle = ToSingle((delta * static_cast<double>(kRhoSeconds)) / Wide(d.spanMm) -
                        kSumCorrectionFactor * Wide(d.sumMm));
    // The divisor cannot be zero, because RunCheck refuses equal distances first. In the same
    // example a2Prime is 1488 − 1.5 × 45 / 40 = 1486.3125 before rounding, and b2Prime is 1470 −
    // 0.1875 = 1469.8125.
    d.a2Prime = ToSingle(a2 - (delta * D2) / (D2 - D1));
    d.b2Prime = ToSingle(b2 - (delta * D1) / (D2 - D1));
    if (!d.AllFinite()) return std::nullopt;
    // Rounding a finite single through its digits keeps it finite.
    d.iAngle = RoundByPattern(d.iAngle, "0.0");
    d.a2Prime = RoundByPattern(d.a2Prime, "0");
    d.b2Prime = RoundByPattern(d.b2Prime, "0");
    return d;
}

// The six inputs in their order, each rounded to single (an empty one is 0).
std::array<float, 6> Singles(const CheckInputs& in) {
    return {ToSingle(in.D1.value_or(0.0)), ToSingle(in.D2.value_or(0.0)), ToSingle(in.a1.value_or(0.0)),
            ToSingle(in.b1.value_or(0.0)), ToSingle(in.a2.value_or(0.0)), ToSingle(in.b2.value_or(0.0))};
}

std::array<bool, 6> Present(const CheckInputs& in) {
    return {in.D1.has_value(), in.D2.has_value(), in.a1.has_value(),
            in.b1.has_value(), in.a2.has_value(), in.b2.has_value()};
}

// Zero and negative distances, -0 and -infinity included, are no distance.
bool IsMissingDistance(float distance) { return !(distance > 0.0f); }

constexpr std::size_t kFirstReading = 2;

// Every refusal returns the same outcome, so a caller must look at refusal to tell the reasons
// apart.
CheckOutcome Refuse(CheckRefusal why, CheckRefusal& refusal) {
    refusal = why;
    return CheckOutcome::DistanceMissing;
}

}  // namespace

CheckOutcome RunCheck(CheckRecord& record, const CheckInputs& in, HeightDiffs& heightDiffs,
                      CheckRefusal& refusal, int limitSeconds) {
    refusal = CheckRefusal::None;
    const std::array<float, 6> inputs = Singles(in);
    const std::array<bool, 6> present = Present(in);
    const std::array<float*, 6> fields = {&record.D1, &record.D2, &record.a1,
                                          &record.b1, &record.a2, &record.b2};
    bool allFinite = true;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (std::isfinite(inputs[i])) *fields[i] = inputs[i];  // the record never holds inf/nan
        else allFinite = false;
    }

    // The guards look at the singles just read, which a later step would compute with.
    const float newD1 = inputs[0], newD2 = inputs[1];
    if (IsMissingDistance(newD1) || IsMissingDistance(newD2)) return Refuse(CheckRefusal::DistanceMissing, refusal);
    for (std::size_t i = kFirstReading; i < present.size(); ++i)
        if (!present[i]) return Refuse(CheckRefusal::ReadingMissing, refusal);
    if (!allFinite) return Refuse(CheckRefusal::OutOfRange, refusal);
    if (newD1 == newD2) return Refuse(CheckRefusal::EqualDistances, refusal);
    if (newD1 > newD2) return Refuse(CheckRefusal::DistancesSwapped, refusal);

    const std::optional<Derived> derived = Derive(record);
    if (!derived) return Refuse(CheckRefusal::OutOfRange, refusal);
    const Derived& d = *derived;

    record.delta = d.delta;
    record.spanMm = d.spanMm;
    record.sumMm = d.sumMm;
    record.iAngle = d.iAngle;
    record.a2Prime = d.a2Prime;
    record.b2Prime = d.b2Prime;
    heightDiffs = d.heightDiffs;
    const float limit = static_cast<float>(limitSeconds);  // exact: a whole number of seconds
    const bool over = record.iAngle >= limit || record.iAngle <= -limit;
    return over ? CheckOutcome::OverLimit : CheckOutcome::WithinLimit;
}

std::optional<std::size_t> RefusedInput(const CheckInputs& in, CheckRefusal refusal) {
    const std::array<float, 6> inputs = Singles(in);
    const std::array<bool, 6> present = Present(in);
    switch (refusal) {
        case CheckRefusal::DistanceMissing:
            return IsMissingDistance(inputs[0]) ? 0 : 1;
        case CheckRefusal::ReadingMissing:
            for (std::size_t i = kFirstReading; i < present.size(); ++i)
                if (!present[i]) return i;
            break;
        case CheckRefusal::OutOfRange:
            for (std::size_t i = 0; i < inputs.size(); ++i)
                if (!std::isfinite(inputs[i])) return i;
            break;  // a derived value: no input to point at
        case CheckRefusal::EqualDistances:
        case CheckRefusal::DistancesSwapped: return 0;
        case CheckRefusal::None: break;
    }
    return std::nullopt;
}

CheckOutcome RunCheck(CheckRecord& record, double D1, double D2, double a1, double b1,
                      double a2, double b2, HeightDiffs& heightDiffs, int limitSeconds) {
    CheckRefusal ignored = CheckRefusal::None;
    return RunCheck(record, CheckInputs{D1, D2, a1, b1, a2, b2}, heightDiffs, ignored, limitSeconds);
}

}  // namespace calc
