#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/number_text.h"
#include "seven_digits.h"

namespace calc {
namespace {

// Plain fixed notation covers every magnitude from 1e-4 up to below 1e7; outside it the
// mantissa and a signed exponent of at least two digits are written, as "1.5E+07".
constexpr int kFixedLowestExponent = -4;
constexpr int kFixedHighestExponent = 6;
constexpr std::size_t kDigitCount = 7;

// Writes the seven digits without trailing zeros. The longest text is a sign, "0.", three
// zeros and seven digits, or a mantissa and "E-45"; a separator is at most a few bytes in
// any locale and is cut to fit.
std::string WriteDigits(float value, std::string_view separator, bool signBlank) {
    std::array<char, 48> buffer;  // NOLINT: written before it is read
    char* out = buffer.data();
    const auto put = [&out](std::string_view s) {
        for (char c : s) *out++ = c;
    };

    const SevenDigits d = ToSevenDigits(value);  // a -0 comes back as 0
    if (d.negative) *out++ = '-';
    else if (signBlank) *out++ = ' ';
    separator = separator.substr(0, 8);

    std::uint32_t rest = d.digits;  // without its trailing zeros
    while (rest != 0 && rest % 10 == 0) rest /= 10;
    std::array<char, kDigitCount> digits;  // NOLINT: to_chars writes what is read
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), rest).ptr;
    const auto count = static_cast<std::size_t>(end - digits.data());
    const std::string_view significant(digits.data(), count);

    const int e = d.exponent;
    if (e >= kFixedLowestExponent && e <= kFixedHighestExponent) {
        if (e < 0) {
            put("0");
            put(separator);
            put(std::string_view("000").substr(0, static_cast<std::size_t>(-e - 1)));
            put(significant);
        } else if (const auto wholeCount = static_cast<std::size_t>(e) + 1; count <= wholeCount) {
            put(significant);
            put(std::string_view("000000").substr(0, wholeCount - count));
        } else {
            put(significant.substr(0, wholeCount));
            put(separator);
            put(significant.substr(wholeCount));
        }
        return std::string(buffer.data(), out);
    }

    put(significant.substr(0, 1));
    if (count > 1) {
        put(separator);
        put(significant.substr(1));
    }
    put(e < 0 ? "E-" : "E+");
    const int magnitude = e < 0 ? -e : e;
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return std::string(buffer.data(), out);
}

int DecimalsOf(std::string_view pattern) {
    int zeros = 0;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') afterPoint = true;
        else if (afterPoint && c == '0') ++zeros;
    }
    return zeros;
}

// The single nearest to units × 10^exponent, as the rounded text reads back.
float NearestSingle(std::uint32_t units, int exponent) {
    const std::string text = std::to_string(units) + 'e' + std::to_string(exponent);
    float result = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

constexpr std::array<std::uint32_t, 8> kPow10 = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

}  // namespace

std::string PlainNumberText(float value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return {};  // callers pass finite values only; never write "inf"
    return WriteDigits(value, decimalSeparator, false);
}

std::string SignedNumberText(float value) {
    if (!std::isfinite(value)) return {};
    return WriteDigits(value, ".", true);
}

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

float RoundByPattern(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return value;
    const SevenDigits d = ToSevenDigits(value);
    const int decimals = DecimalsOf(pattern);
    // Digits worth less than one unit of the last decimal are dropped; the first of them decides.
    const int dropped = 6 - d.exponent - decimals;
    if (d.digits == 0 || dropped > 7) return 0.0f;
    const float sign = d.negative ? -1.0f : 1.0f;

    if (dropped > 0) {
        const std::uint32_t divisor = kPow10[static_cast<std::size_t>(dropped)];
        const std::uint32_t kept = d.digits / divisor;
        // Half away from zero: what is dropped is at least half a unit.
        const std::uint32_t units = kept + ((d.digits - kept * divisor) * 2 >= divisor ? 1u : 0u);
        if (units == 0) return 0.0f;  // never a -0
        return sign * NearestSingle(units, -decimals);
    }
    // Every shown digit is worth a whole unit or more: the seven-digit value is the result,
    // read back as the nearest single.
    return sign * NearestSingle(d.digits, d.exponent - 6);
}

}  // namespace calc
