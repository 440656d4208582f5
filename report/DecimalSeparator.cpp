#include "report/DecimalSeparator.h"

namespace sepic {

std::string DecimalSeparatorProblem(char16_t separator) {
  if (separator >= u'0' && separator <= u'9') return "a digit";
  if (separator == u'+' || separator == u'-') return "a sign";
  if (separator == u'E' || separator == u'e') return "the exponent letter E";
  if (separator == u' ') return "a space";
  if (separator < 0x20 || (separator >= 0x7F && separator <= 0x9F)) return "a control character";
  return {};
}

}  // namespace sepic
