/*
 * Turns singles into decimal text and rounds them to a digit pattern, working on decimal digits
 * instead of binary fractions. ToSevenDigits splits a value into seven digits, a sign and the
 * exponent of the first digit. WriteDigits lays these out for both PlainNumberText and
 * SignedNumberText, which differ in the separator and in the blank before a non-negative value.
 * RoundByPattern cuts the same digits at the pattern's last decimal, carries through
 * IncrementDecimal and reads the text back as a single.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "calc/number_text.h"
#include "calc/seven_digits.h"

namespace calc {
namespace {

// Plain fixed notation covers every magnitude from 1e-4 up to below 1e7; outside it the
// mantissa and a signed two-digit (or longer) exponent are written, as "1.5E+07".
constexpr int kFixedLowestExponent = -4;
constexpr int kFixedHighestExponent = 6;

std::array<char, 7> DigitChars(std::uint32_t digits) {
    std::array<char, 7> chars{};
    for (std::size_t i = chars.size(); i-- > 0; digits /= 10) chars[i] = static_cast<char>('0' + digits % 10);
    return chars;
}

int DecimalsOf(std::string_view pattern) {
    const auto point = pattern.find('.');
    if (point == std::string_view::npos) return 0;
    return static_cast<int>(std::count(pattern.begin() + static_cast<std::ptrdiff_t>(point), pattern.end(), '0'));
}

// Adds one to a digit string, carrying through nines: "129" becomes "130" and "99" becomes "100".
// An empty string becomes "1", which RoundByPattern relies on when it keeps no digit but the first
// one rounds up.
void IncrementDecimal(std::string& digits) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) digits.insert(digits.begin(), '1');
    else ++digits[i - 1];
}

std::string WriteDigits(const SevenDigits& d, std::string_view separator) {
    std::string text;
    // Returns before the sign is written, so a zero never reads "-0".
    if (d.digits == 0) return "0";
    if (d.negative) text += '-';

    const auto digits = DigitChars(d.digits);
    std::size_t count = digits.size();
    while (count > 1 && digits[count - 1] == '0') --count;
    const std::string_view significant(digits.data(), count);

    const int e = d.exponent;
    if (e >= kFixedLowestExponent && e <= kFixedHighestExponent) {
        if (e < 0) {
            text += '0';
            text += separator;
            // Exponent -1 needs no zero after the separator, -4 needs three.
            text.append(static_cast<std::size_t>(-e - 1), '0');
            text += significant;
            return text;
        }
        const auto wholeCount = static_cast<std::size_t>(e) + 1;
        // 1500 has exponent 3, so four whole places: its digits "15" get two zeros and no
        // separator.
        if (count <= wholeCount) {
            text += significant;
            text.append(wholeCount - count, '0');
        } else {
            text += significant.substr(0, wholeCount);
            text += separator;
            text += significant.substr(wholeCount);
        }
        return text;
    }

    text += significant[0];
    if (count > 1) {
        text += separator;
        text += significant.substr(1);
    }
    text += e < 0 ? "E-" : "E+";
    const int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

}  // namespace

std::string PlainNumberText(float value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return {};  // callers pass finite values only; never write "inf"
    return WriteDigits(ToSevenDigits(value), decimalSeparator);
}

std::string SignedNumberText(float value) {
    if (!std::isfinite(value)) return {};
    const SevenDigits d = ToSevenDigits(value);
    const std::string digits = WriteDigits(d, ".");
    return d.negative ? digits : " " + digits;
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
    // Digits worth at least one unit of the last decimal are kept; the next one decides.
    const int kept = d.exponent + decimals + 1;
    // With kept below 0 the value is under a tenth of the last unit and cannot round up. A kept of
    // 0 goes on, since 0.05 with "0.0" still gives 0.1.
    if (d.digits == 0 || kept < 0) return 0.0f;

    const auto digits = DigitChars(d.digits);
    std::string units(digits.begin(), digits.end());
    const bool roundUp = kept < 7 && units[static_cast<std::size_t>(kept)] >= '5';
    // Beyond seven kept digits this pads with zeros: 1e7 with "0.0" keeps nine.
    units.resize(static_cast<std::size_t>(kept), '0');
    if (roundUp) IncrementDecimal(units);
    if (units.find_first_not_of('0') == std::string::npos) return 0.0f;  // never a -0

    // Read back as the nearest single, as the pattern's own text would read.
    const std::string text = (d.negative ? "-" : "") + units + 'e' + std::to_string(-decimals);
    float result = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

}  // namespace calc
