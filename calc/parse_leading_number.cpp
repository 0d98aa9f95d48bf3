#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "calc/number_text.h"

namespace calc {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) kept += c;
    return kept;
}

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

constexpr std::array<double, 23> kExactPow10 = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactDigits = 15;
constexpr long long kExponentCap = 1'000'000'000;  // far past any double; keeps the sum finite

// The longest leading [+-]digits[.digits][(E|e)[+-]digits] with a digit before or after the
// point, read in one pass.
std::optional<double> ReadDecimal(std::string_view s) {
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t start = i;

    std::uint64_t mantissa = 0;
    int significant = 0;            // digits from the first non-zero one
    long long leadingPower = 0;     // decimal exponent of the first non-zero digit, before E
    long long fractionDigits = 0;
    bool anyDigit = false;
    const auto take = [&](char c, long long power) {
        anyDigit = true;
        if (significant == 0 && c == '0') return;
        if (significant == 0) leadingPower = power;
        if (++significant <= kExactDigits) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
    };
    std::size_t intDigits = 0;
    while (i + intDigits < s.size() && IsDigit(s[i + intDigits])) ++intDigits;
    for (std::size_t k = 0; k < intDigits; ++k) take(s[i + k], static_cast<long long>(intDigits - k) - 1);
    i += intDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) take(s[i++], -(++fractionDigits));
    }
    if (!anyDigit) return std::nullopt;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negativeExponent = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            for (; j < s.size() && IsDigit(s[j]); ++j)
                if (exponent < kExponentCap) exponent = exponent * 10 + (s[j] - '0');
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }

    double value = 0.0;
    const long long power = exponent - fractionDigits;
    if (significant <= kExactDigits && power >= -22 && power <= 22) {
        // Both operands are exact doubles, so one operation is the correctly rounded value.
        const auto m = static_cast<double>(mantissa);
        const double scale = kExactPow10[static_cast<std::size_t>(power < 0 ? -power : power)];
        value = power < 0 ? m / scale : m * scale;
    } else {
        const auto result = std::from_chars(s.data() + start, s.data() + i, value, std::chars_format::general);
        // Past the double range: too large reads as infinity, too small as zero.
        if (result.ec == std::errc::result_out_of_range) value = leadingPower + exponent > 0 ? kInfinity : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ReadLeadingNumber(std::string_view text) {
    // Most fields hold a few plain digits, perhaps with decimals: read those at once. With at
    // most 15 digits both the digits and the power of ten are exact doubles, so the one
    // division is the correctly rounded value, the same ReadDecimal computes.
    if (!text.empty() && text.size() <= kExactDigits + 1) {
        std::uint64_t digits = 0;
        std::size_t count = 0, point = text.size();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (IsDigit(c)) {
                digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
                ++count;
            } else if (c == '.' && point == text.size()) {
                point = i;
            } else {
                count = 0;  // anything else: the general reader
                break;
            }
        }
        if (count > 0 && count <= kExactDigits) {
            const auto value = static_cast<double>(digits);
            if (point == text.size()) return value;
            return value / kExactPow10[text.size() - 1 - point];
        }
    }
    if (text.find_first_of("\xE3\xEF") != std::string_view::npos) {  // the lead bytes of every full-width form read
        const std::string folded = FoldFullWidth(text);
        if (folded != text) return ReadLeadingNumber(folded);
    }
    for (char c : text)
        if (IsBlank(c)) return ReadLeadingNumber(WithoutBlanks(text));
    if (text.size() >= 2 && text[0] == '&') {
        const std::string_view rest = text.substr(2);
        if (text[1] == 'H' || text[1] == 'h') return ReadHex(LeadingRun(rest, IsHexDigit));
        if (text[1] == 'O' || text[1] == 'o') return ReadOctal(LeadingRun(rest, IsOctalDigit));
    }
    return ReadDecimal(text);
}

double ParseLeadingNumber(std::string_view text) { return ReadLeadingNumber(text).value_or(0.0); }

}  // namespace calc
