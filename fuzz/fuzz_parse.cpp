// Any text read as a field: never NaN, blanks never matter, full-width forms and the
// ideographic full stops read as the ASCII they stand for, prefixed numbers never negative;
// and whatever single it gives is written and rounded without a wrong or non-finite digit.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

// Every character that has a form read, in such a form; "." in each of its three in turn.
std::string Widen(std::string_view text) {
    static constexpr std::string_view kAscii = "0123456789+-Ee ";
    static constexpr std::string_view kWide[] = {"０", "１", "２", "３", "４", "５", "６", "７",
                                                 "８", "９", "＋", "－", "Ｅ", "ｅ", "\u3000"};
    static constexpr std::string_view kPoints[] = {"．", "。", "｡"};
    std::string wide;
    wide.reserve(3 * text.size());
    std::size_t points = 0;
    for (char c : text) {
        const std::size_t k = kAscii.find(c);
        if (c == '.') wide += kPoints[points++ % 3];
        else if (k == std::string_view::npos) wide += c;
        else wide += kWide[k];
    }
    return wide;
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
    const std::optional<double> read = calc::ReadLeadingNumber(text);
    const double value = calc::ParseLeadingNumber(text);
    Require(!std::isnan(value));
    Require(Same(value, read.value_or(0.0)));

    // The reading of the mapped text is the reading, and the mapping is done in one pass.
    const std::string folded = calc::FoldFullWidth(text);
    Require(calc::FoldFullWidth(folded) == folded);
    const std::optional<double> readFolded = calc::ReadLeadingNumber(folded);
    Require(readFolded.has_value() == read.has_value() && Same(readFolded.value_or(0.0), value));
    const std::optional<double> readWide = calc::ReadLeadingNumber(Widen(text));
    Require(readWide.has_value() == read.has_value() && Same(readWide.value_or(0.0), value));

    // Blanks between the characters of the mapped text (a blank inside a full-width form
    // would break it).
    std::string spaced;
    spaced.reserve(2 * folded.size());
    for (char c : folded) {
        spaced += c;
        spaced += ' ';
    }
    Require(Same(calc::ParseLeadingNumber(spaced), value));

    std::string compact;
    compact.reserve(text.size());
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
