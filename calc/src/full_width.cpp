/*
 * Replaces full-width number characters by ASCII ones in a single pass, comparing each position
 * with a table and copying whatever matches no entry.
 */
#include <array>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace calc {
namespace {

struct Form {
    std::string_view wide;  // UTF-8
    char ascii;
};

// What a Chinese input method types in full-width mode for the characters of a number.
constexpr std::array<Form, 16> kForms = {{
    {"\uFF10", '0'}, {"\uFF11", '1'}, {"\uFF12", '2'}, {"\uFF13", '3'}, {"\uFF14", '4'},
    {"\uFF15", '5'}, {"\uFF16", '6'}, {"\uFF17", '7'}, {"\uFF18", '8'}, {"\uFF19", '9'},
    {"\uFF0E", '.'}, {"\uFF0B", '+'}, {"\uFF0D", '-'}, {"\uFF25", 'E'}, {"\uFF45", 'e'},
    {"\u3000", ' '},
}};

}  // namespace

std::string FoldFullWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        // At the end of the text substr returns fewer bytes, so a form cut short matches nothing.
        for (const Form& form : kForms)
            if (text.substr(i, form.wide.size()) == form.wide) {
                folded += form.ascii;
                i += form.wide.size();
                matched = true;
                break;
            }
        // Stepping by bytes cannot match inside another valid UTF-8 character, since a form starts
        // with a lead byte.
        if (!matched) folded += text[i++];
    }
    return folded;
}

}  // namespace calc
