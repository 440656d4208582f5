#pragma once

#include <string_view>

namespace sepic {

// Turns a field's 8-bit text into a double. Never fails, never throws, any length.
//
// The first "," is read as the decimal point (a later comma ends the number). Then,
// from the start: white space (bytes 9-13 and 32) is skipped; one optional sign;
// directly after an explicit sign, the capitals "INF" or "NAN" give an infinity or a
// quiet NaN of that sign; otherwise digits with at most one "." (at least one digit),
// then an optional exponent "e"/"E", optional sign, digits ("5e" and "5e+" are 5).
// The first byte that fits none of these ends the number; the rest is ignored.
//
// Value: the first 19 significant digits as an integer, multiplied or divided once by
// the extended value nearest to 10^k, rounded once to extended, then to a double:
//   magnitude >= 2^1024 -> infinity; between the largest double and 2^1024 -> the
//   largest double; below 2^-1074 -> zero; otherwise the nearest double.
//   A written exponent above 4932 gives an infinity, one below -4932 a zero.
//   If 10^k or the product leaves the extended range, the result is 0.
// A text without a number gives 0 (negative zero after a leading "-").
//   Ex: ParseNumber("12,5") -> 12.5      ParseNumber("0x10") -> 0
//       ParseNumber("2e4932") -> 0       ParseNumber("1e4932") -> +inf
double ParseNumber(std::string_view text);

}  // namespace sepic
