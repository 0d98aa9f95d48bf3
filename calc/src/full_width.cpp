#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "folding.h"

namespace calc {
namespace {

struct Form {
    char32_t wide;
    char ascii;
};

// What a Chinese input method types for the characters of a number: the full-width forms,
// and in its Chinese punctuation mode (its default) "。" or "｡" for the "." key.
constexpr std::array<Form, 18> kForms = {{
    {U'\uFF10', '0'}, {U'\uFF11', '1'}, {U'\uFF12', '2'}, {U'\uFF13', '3'}, {U'\uFF14', '4'},
    {U'\uFF15', '5'}, {U'\uFF16', '6'}, {U'\uFF17', '7'}, {U'\uFF18', '8'}, {U'\uFF19', '9'},
    {U'\uFF0E', '.'}, {U'\u3002', '.'}, {U'\uFF61', '.'}, {U'\uFF0B', '+'}, {U'\uFF0D', '-'},
    {U'\uFF25', 'E'}, {U'\uFF45', 'e'}, {U'\u3000', ' '},
}};

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Each form replaced by its ASCII character, in one pass; put decides what is kept.
template <typename Put>
std::string Fold(std::string_view text, Put put) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Every form is three bytes of UTF-8 led by 0xE3 or 0xEF; nothing else is decoded,
        // and each byte is looked at once.
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead == 0xE3 || lead == 0xEF) && i + 2 < text.size() && IsContinuation(text[i + 1]) &&
            IsContinuation(text[i + 2])) {
            const char32_t c = (char32_t(lead & 0x0F) << 12) | (char32_t(text[i + 1] & 0x3F) << 6) |
                               char32_t(text[i + 2] & 0x3F);
            if (const std::optional<char> ascii = AsciiFormOf(c)) {
                put(folded, *ascii);
                i += 3;
                continue;
            }
        }
        put(folded, text[i++]);
    }
    return folded;
}

}  // namespace

std::optional<char> AsciiFormOf(char32_t c) {
    for (const Form& form : kForms)
        if (form.wide == c) return form.ascii;
    return std::nullopt;
}

std::string FoldFullWidth(std::string_view text) {
    return Fold(text, [](std::string& out, char c) { out += c; });
}

std::string FoldWithoutBlanks(std::string_view text) {
    return Fold(text, [](std::string& out, char c) {
        if (c != ' ' && c != '\t' && c != '\n') out += c;
    });
}

}  // namespace calc
