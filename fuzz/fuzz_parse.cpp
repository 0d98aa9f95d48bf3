// Any text read as a field: never NaN, blanks never matter, prefixed numbers never negative;
// and whatever single it gives is written and rounded without a wrong or non-finite digit.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckWriters(float f) {
    for (std::string_view separator : {".", ","}) {
        const std::string plain = calc::PlainNumberText(f, separator);
        Require(!plain.empty() && plain.find("inf") == std::string::npos && plain.find("nan") == std::string::npos);
        Require(plain != "-0");
    }
    // The written digits read back within half a unit of the seventh digit.
    const double back = calc::ParseLeadingNumber(calc::PlainNumberText(f, "."));
    const double tolerance = std::fabs(static_cast<double>(f)) * 5.000001e-7;
    Require(std::fabs(back - static_cast<double>(f)) <= tolerance);
    Require(calc::TrimBlanks(calc::SignedNumberText(f)) == calc::PlainNumberText(f, "."));

    for (std::string_view pattern : {"0.0", "0"}) {
        const float rounded = calc::RoundByPattern(f, pattern);
        Require(std::isfinite(rounded));
        Require(!(rounded == 0.0f && std::signbit(rounded)));
        Require(calc::RoundByPattern(rounded, pattern) == rounded);  // rounding twice changes nothing
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = calc::ParseLeadingNumber(text);
    Require(!std::isnan(value));

    std::string spaced;
    for (char c : text) {
        spaced += c;
        spaced += ' ';
    }
    const double again = calc::ParseLeadingNumber(spaced);
    Require(again == value && std::signbit(again) == std::signbit(value));

    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') compact += c;
    if (compact.size() >= 2 && compact[0] == '&' && std::string_view("HhOo").find(compact[1]) != std::string_view::npos)
        Require(value >= 0.0);

    // A plain decimal reads as the correctly rounded double, as the standard reader gives it.
    const bool plainDecimal = text.find_first_not_of("0123456789.") == std::string::npos &&
                              text.find_first_of("0123456789") != std::string::npos &&
                              text.find('.') == text.rfind('.');
    if (plainDecimal) {
        double exact = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), exact);
        if (read.ec == std::errc() && read.ptr == text.data() + text.size()) Require(value == exact);
    }

    const auto single = static_cast<float>(value);
    if (std::isfinite(single)) CheckWriters(single);
    if (size >= sizeof(float)) {  // every bit pattern, not only those a text reads as
        float raw = 0;
        __builtin_memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) CheckWriters(raw);
    }
    return 0;
}
