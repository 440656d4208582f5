#pragma once

#include <string>

namespace sepic {

// Why a decimal separator would corrupt the report's numbers, for the user; empty
// when it won't. The numbers hold ASCII digits, a sign and "E" before an exponent; a
// space or a control character (line feed, carriage return) would split the number or
// the line.
//   Ex: DecimalSeparatorProblem(u'5') -> "a digit";  DecimalSeparatorProblem(u',') -> ""
std::string DecimalSeparatorProblem(char16_t separator);

}  // namespace sepic
