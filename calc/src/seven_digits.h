#pragma once

#include <cstdint>

namespace calc {

// A value rounded to seven significant decimal digits, half away from zero, taken from the
// exact binary value: magnitude = digits × 10^(exponent − 6), digits in [1e6, 1e7) or 0.
struct SevenDigits {
    bool negative = false;
    std::uint32_t digits = 0;
    int exponent = 0;
};

// value must be finite. A negative zero gives a non-negative zero.
SevenDigits ToSevenDigits(float value);

}  // namespace calc
