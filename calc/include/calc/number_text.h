#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Reads the number at the start of an input field's text (UTF-8), as the nearest double.
// - Full-width digits, "．", "＋", "－", "Ｅ" and "ｅ" count as their ASCII characters, as do
//   "。" and "｡" as ".", and the ideographic space U+3000 as a blank (see FoldFullWidth).
// - Blanks (U+0020), tabs and line feeds are removed wherever they stand; any other
//   character, a carriage return or "，" included, ends the number.
// - "&H" or "&O" (either case) reads the hexadecimal or octal digits after it as an
//   unsigned integer, never negative; too many digits for a double read as infinity.
// - Otherwise the longest leading [+-]digits[.digits][(E|e)[+-]digits] with a digit before
//   or after the point. Only "." separates decimals, in every locale.
// - Beyond the double range the result is ±infinity, below it a zero of the number's sign.
// - A text with no digit where the number would start holds no number: nothing comes back.
//   "1455" → 1455   " 14 55 " → 1455   "1455,3" → 1455   "1.5E3" → 1500   "-0" → -0
//   "&H10" → 16     "&O17" → 15        "１４５５" → 1455  "14\r55" → 14    "1e400" → inf
//   "２０。５" → 20.5  "1，5" → 1
// - One pass over the text, whatever its bytes: malformed UTF-8 is kept byte by byte, and
//   bytes that a removed blank brings together are not read as a character.
//   "" "abc" "-" "." "mm5" "&H" "&O9" → nothing
std::optional<double> ReadLeadingNumber(std::string_view text);

// As ReadLeadingNumber, with a text that holds no number reading as 0.
double ParseLeadingNumber(std::string_view text);

// The ASCII character that an input method's form of a number's character stands for: the
// full-width forms U+FF10–U+FF19, U+FF0E, U+FF0B, U+FF0D, U+FF25 and U+FF45, the ideographic
// full stop U+3002 and the halfwidth one U+FF61 as ".", and U+3000 as a blank. Nothing for
// any other character, "，" (U+FF0C) and "、" (U+3001) included.
std::optional<char> AsciiFormOf(char32_t c);

// The text with each of those forms replaced by its ASCII character, in one pass; every
// other byte, malformed UTF-8 included, is kept as it is.
//   "１４５５．５" → "1455.5"   "２０。５" → "20.5"   "１，５" → "1，5"   "\xEF\xBC" → "\xEF\xBC"
std::string FoldFullWidth(std::string_view text);

// The value rounded to seven significant digits (an exact half of the exact binary value
// goes away from zero), without trailing zeros, grouping or a sign for non-negative values,
// with decimalSeparator (cut to its first 8 bytes) before the fraction. A magnitude that
// rounds into [1e-4, 1e7) is written plainly, any other as mantissa and a signed exponent
// of at least two digits. A -0 is "0"; a non-finite value gives the empty text. The
// longest text is 12 bytes and the separator ("-0.0001234568", "-1.234568E-45").
//   15 → "15"   -2.5 → "-2.5" ("-2,5" with ",")   15.2000732421875 → "15.20007"
//   0.5 → "0.5"   1234566.5 → "1234567"   1e7 → "1E+07"   0.00001 → "1E-05"
std::string PlainNumberText(float value, std::string_view decimalSeparator);

// As PlainNumberText, but always "." and a blank where a non-negative value's sign would
// be; at most 13 bytes.
//   1.5 → " 1.5"   0 → " 0"   -2.5 → "-2.5"   0.5 → " 0.5"   1.2999267578125 → " 1.299927"
std::string SignedNumberText(float value);

// Removes the blanks (U+0020 only) at both ends; tabs and inner blanks stay.
//   " 1.5" → "1.5"   "  a b  " → "a b"   "\t1 " → "\t1"
std::string TrimBlanks(std::string_view text);

// Rounds through the digit pattern "0.0" or "0" (as many decimals as zeros after the
// point): half away from zero, decided on the value's seven-digit form, and read back as
// the nearest single. A result of zero is +0; a non-finite value comes back unchanged.
//   (6.9299375, "0.0") → 6.9   (0.35, "0.0") → 0.4 (0.35 as a single is 0.3499999940…)
//   (1486.5, "0") → 1487       (-2.5, "0") → -3    (-0.04, "0.0") → +0
float RoundByPattern(float value, std::string_view pattern);

}  // namespace calc
