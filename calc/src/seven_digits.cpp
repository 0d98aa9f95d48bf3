/*
 * Rounds a float to seven significant digits by writing out its exact decimal expansion and
 * cutting it after the seventh digit. The eighth digit alone then decides the rounding, and a
 * carry may move the exponent.
 */
#include "seven_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace calc {
namespace {

constexpr std::uint32_t kLowest = 1'000'000;
constexpr std::uint32_t kBeyond = 10'000'000;

void CarryInto(SevenDigits& d, bool roundUp) {
    if (!roundUp) return;
    // 9999999 rounded up would need eight digits, so it becomes 1000000 with the exponent one
    // higher.
    if (++d.digits == kBeyond) {
        d.digits = kLowest;
        ++d.exponent;
    }
}

// The full decimal expansion of a float has at most 112 significant digits, so this
// precision writes it exactly and the eighth digit decides.
void FromFullExpansion(float magnitude, SevenDigits& d) {
    std::array<char, 160> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(),
                                       static_cast<double>(magnitude),
                                       std::chars_format::scientific, 120);
    // "d.ddd…e±xx"
    std::uint32_t digits = static_cast<std::uint32_t>(text[0] - '0');
    // Index 1 holds the point, so the digits sit at 0 and 2 to 7. For 16777216 they give 1677721;
    // the 6 at index 8 rounds this to 1677722, with exponent 7.
    for (int i = 2; i <= 7; ++i) digits = digits * 10 + static_cast<std::uint32_t>(text[static_cast<std::size_t>(i)] - '0');
    const char* e = text.data();
    while (*e != 'e') ++e;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so only a plus is skipped.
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
    FromFullExpansion(std::fabs(value), d);
    return d;
}

}  // namespace calc
