#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "calc/number_text.h"

namespace calc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') kept += c;
    return kept;
}

// Hexadecimal digits, as an unsigned integer: never negative, however many digits.
double ReadHex(std::string_view digits) {
    if (digits.empty()) return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::hex);
    if (result.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return value;
}

// Octal digits regrouped as hexadecimal ones, so the one correctly rounded reader serves both.
double ReadOctal(std::string_view digits) {
    std::string bits;
    for (char c : digits)
        for (int shift = 2; shift >= 0; --shift) bits += static_cast<char>('0' + ((c - '0') >> shift & 1));
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0');
        hex += "0123456789abcdef"[nibble];
    }
    return ReadHex(hex);
}

std::string_view LeadingRun(std::string_view text, bool (*accepts)(char)) {
    std::size_t n = 0;
    while (n < text.size() && accepts(text[n])) ++n;
    return text.substr(0, n);
}

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The longest leading [+-]digits[.digits][(E|e)[+-]digits] with a digit before or after the
// point; returns its length, 0 when there is none, and where its leading digit sits.
struct DecimalForm {
    std::size_t length = 0;
    long long leadingDigitPower = 0;  // decimal exponent of the first non-zero digit
    bool hasNonZeroDigit = false;
};

DecimalForm ScanDecimal(std::string_view s) {
    DecimalForm form;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intStart = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracStart = i, fracEnd = i;
    if (i < s.size() && s[i] == '.') {
        fracStart = ++i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        fracEnd = i;
    }
    if (intEnd == intStart && fracEnd == fracStart) return form;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) {
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[j] - '0');  // saturates
                ++j;
            }
            if (negative) exponent = -exponent;
            i = j;
        }
    }
    form.length = i;
    for (std::size_t k = intStart; k < intEnd; ++k)
        if (s[k] != '0') {
            form.hasNonZeroDigit = true;
            form.leadingDigitPower = static_cast<long long>(intEnd - k) - 1 + exponent;
            return form;
        }
    for (std::size_t k = fracStart; k < fracEnd; ++k)
        if (s[k] != '0') {
            form.hasNonZeroDigit = true;
            form.leadingDigitPower = -static_cast<long long>(k - fracStart) - 1 + exponent;
            return form;
        }
    return form;
}

double ReadDecimal(std::string_view s) {
    const DecimalForm form = ScanDecimal(s);
    if (form.length == 0) return 0.0;
    std::string_view number = s.substr(0, form.length);
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative) number.remove_prefix(1);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range: too large reads as infinity, too small as zero.
        value = form.hasNonZeroDigit && form.leadingDigitPower > 0
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double ParseLeadingNumber(std::string_view text) {
    const std::string s = WithoutBlanks(text);
    const std::string_view view(s);
    if (view.size() >= 2 && view[0] == '&') {
        const std::string_view rest = view.substr(2);
        if (view[1] == 'H' || view[1] == 'h') return ReadHex(LeadingRun(rest, IsHexDigit));
        if (view[1] == 'O' || view[1] == 'o') return ReadOctal(LeadingRun(rest, IsOctalDigit));
    }
    return ReadDecimal(view);
}

}  // namespace calc
