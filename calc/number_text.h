#pragma once

#include <string>
#include <string_view>

namespace calc {

// Reads the number at the start of an input field's text; blanks, tabs and line feeds are
// ignored wherever they stand, "&H"/"&O" introduce hexadecimal/octal integers, only "."
// separates decimals, and a text without a number reads as 0.
double ParseLeadingNumber(std::string_view text);

// Seven significant digits, no trailing zeros, no grouping, the locale's separator.
std::string PlainNumberText(float value, std::string_view decimalSeparator);

// As PlainNumberText, but always "." and a blank where a non-negative value's sign would be.
std::string SignedNumberText(float value);

// Removes the blanks (U+0020 only) at both ends.
std::string TrimBlanks(std::string_view text);

// Rounds through the digit pattern "0.0" or "0" (as many decimals as zeros after the point),
// half away from zero on the value's seven-digit decimal form; a result of zero is +0.
float RoundByPattern(float value, std::string_view pattern);

}  // namespace calc
