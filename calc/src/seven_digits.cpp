#include "calc/seven_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace calc {
namespace {

constexpr std::uint32_t kLowest = 1'000'000;
constexpr std::uint32_t kBeyond = 10'000'000;

constexpr std::array<std::uint64_t, 13> kPow10 = {
    1ULL,          10ULL,          100ULL,          1'000ULL,          10'000ULL,
    100'000ULL,    1'000'000ULL,   10'000'000ULL,   100'000'000ULL,    1'000'000'000ULL,
    10'000'000'000ULL, 100'000'000'000ULL, 1'000'000'000'000ULL};

void CarryInto(SevenDigits& d, bool roundUp) {
    if (!roundUp) return;
    if (++d.digits == kBeyond) {
        d.digits = kLowest;
        ++d.exponent;
    }
}

// Every value that a reading or a distance can take: 1e-6 <= magnitude < 1e7. There the
// float is m·2^-shift with shift <= 44, and m·10^k (k <= 12) fits 64 bits, so the digits and
// the half decision come out exact with integer arithmetic.
bool TryExactInteger(float magnitude, SevenDigits& d) {
    if (!(magnitude >= 1e-6f && magnitude < 1e7f)) return false;
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const std::uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    const int leadingBit = static_cast<int>(bits >> 23) - 127;  // magnitude in [2^leadingBit, 2^(leadingBit+1))
    const int shift = 23 - leadingBit;                          // magnitude = mantissa / 2^shift
    // floor(leadingBit·log10 2), then corrected below by at most one.
    int exponent = (leadingBit * 1233) >> 12;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = 6 - exponent;
        if (scale < 0 || scale >= static_cast<int>(kPow10.size())) return false;
        const std::uint64_t scaled = mantissa * kPow10[static_cast<std::size_t>(scale)];
        const std::uint64_t whole = scaled >> shift;
        if (whole < kLowest) {
            --exponent;
            continue;
        }
        if (whole >= kBeyond) {
            ++exponent;
            continue;
        }
        d.digits = static_cast<std::uint32_t>(whole);
        d.exponent = exponent;
        if (shift > 0) {
            const std::uint64_t rest = scaled - (whole << shift);
            CarryInto(d, rest >= (std::uint64_t{1} << (shift - 1)));
        }
        return true;
    }
    return false;
}

// Any other finite magnitude: the full decimal expansion of a float has at most 112
// significant digits, so this precision writes it exactly and the eighth digit decides.
void FromFullExpansion(float magnitude, SevenDigits& d) {
    std::array<char, 160> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(),
                                       static_cast<double>(magnitude),
                                       std::chars_format::scientific, 120);
    // "d.ddd…e±xx"
    std::uint32_t digits = static_cast<std::uint32_t>(text[0] - '0');
    for (int i = 2; i <= 7; ++i) digits = digits * 10 + static_cast<std::uint32_t>(text[static_cast<std::size_t>(i)] - '0');
    const char* e = text.data();
    while (*e != 'e') ++e;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
    d.digits = digits;
    d.exponent = exponent;
    CarryInto(d, text[8] >= '5');
}

}  // namespace

SevenDigits ToSevenDigits(float value) {
    static_assert(std::numeric_limits<float>::is_iec559);
    SevenDigits d;
    if (value == 0.0f) return d;
    d.negative = value < 0.0f;
    const float magnitude = std::fabs(value);
    if (!TryExactInteger(magnitude, d)) FromFullExpansion(magnitude, d);
    return d;
}

SevenDigits ToSevenDigitsByExpansion(float value) {
    SevenDigits d;
    if (value == 0.0f) return d;
    d.negative = value < 0.0f;
    FromFullExpansion(std::fabs(value), d);
    return d;
}

}  // namespace calc
