#pragma once

#include <string>

namespace sepic {

// Writes a double in the general number format: at most 15 significant digits (half
// up, judged on an 18-digit expansion), no trailing zeros, plain notation for decimal
// exponents -3..15 and exponent notation outside ("1E15", "1.5E-6"), `separator`
// before the fraction digits. Zero of either sign is "0"; "INF", "-INF", "NAN".
// Never fails; at most 22 characters.
//   Ex: FormatGeneral(12.5, u'.') -> u"12.5"    FormatGeneral(12.5, u',') -> u"12,5"
//       FormatGeneral(999999999999999.9, u'.') -> u"1E15"
std::u16string FormatGeneral(double x, char16_t separator);

}  // namespace sepic
