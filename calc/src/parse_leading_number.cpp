#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "calc/number_text.h"
#include "folding.h"

namespace calc {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
std::string_view LeadingRun(std::string_view text, bool (*accepts)(char)) {
    std::size_t n = 0;
    while (n < text.size() && accepts(text[n])) ++n;
    return text.substr(0, n);
}

// Hexadecimal digits as an unsigned integer: never negative, however many digits.
std::optional<double> ReadHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::hex);
    return result.ec == std::errc::result_out_of_range ? kInfinity : value;
}

// Octal digits regrouped as hexadecimal ones, so one correctly rounded reader serves both.
std::optional<double> ReadOctal(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::string bits;
    for (char c : digits)
        for (int shift = 2; shift >= 0; --shift) bits += static_cast<char>('0' + (((c - '0') >> shift) & 1));
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0');
        hex += "0123456789abcdef"[nibble];
    }
    return ReadHex(hex);
}

// For a decimal beyond the double range, digits[.digits][(E|e)[+-]digits]: whether it is too
// large (rather than too small), from the power of ten of its first non-zero digit.
bool IsBeyondOne(std::string_view number) {
    constexpr long long kCap = 1'000'000'000;  // far past any double; keeps the sum finite
    long long power = 0;
    std::size_t i = 0;
    const std::size_t intDigits = LeadingRun(number, IsDigit).size();
    while (i < intDigits && number[i] == '0') ++i;
    if (i < intDigits) {
        power = static_cast<long long>(intDigits - i) - 1;
        i = intDigits;
    } else {
        i = intDigits;
        if (i < number.size() && number[i] == '.') ++i;
        for (power = -1; i < number.size() && number[i] == '0'; ++i) --power;
    }
    while (i < number.size() && number[i] != 'e' && number[i] != 'E') ++i;
    long long exponent = 0;
    if (i < number.size()) {
        ++i;
        const bool negative = number[i] == '-';
        if (number[i] == '+' || number[i] == '-') ++i;
        for (; i < number.size(); ++i)
            if (exponent < kCap) exponent = exponent * 10 + (number[i] - '0');
        if (negative) exponent = -exponent;
    }
    return power + exponent > 0;
}

// The longest leading [+-]digits[.digits][(E|e)[+-]digits] with a digit before or after the
// point, read by the standard library's correctly rounded reader.
std::optional<double> ReadDecimal(std::string_view s) {
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t start = i;
    const std::size_t intDigits = LeadingRun(s.substr(i), IsDigit).size();
    i += intDigits;
    std::size_t fractionDigits = 0;
    if (i < s.size() && s[i] == '.') {
        fractionDigits = LeadingRun(s.substr(i + 1), IsDigit).size();
        i += 1 + fractionDigits;
    }
    if (intDigits + fractionDigits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (const std::size_t exponentDigits = LeadingRun(s.substr(j), IsDigit).size(); exponentDigits > 0)
            i = j + exponentDigits;
    }

    const std::string_view number = s.substr(start, i - start);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // Past the double range: too large reads as infinity, too small as zero.
    if (result.ec == std::errc::result_out_of_range) value = IsBeyondOne(number) ? kInfinity : 0.0;
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    const std::string compact = FoldWithoutBlanks(text);
    const std::string_view s = compact;
    if (s.size() >= 2 && s[0] == '&') {
        const std::string_view rest = s.substr(2);
        if (s[1] == 'H' || s[1] == 'h') return ReadHex(LeadingRun(rest, IsHexDigit));
        if (s[1] == 'O' || s[1] == 'o') return ReadOctal(LeadingRun(rest, IsOctalDigit));
    }
    return ReadDecimal(s);
}

double ParseLeadingNumber(std::string_view text) { return ReadLeadingNumber(text).value_or(0.0); }

}  // namespace calc
