#pragma once

#include <cstdio>
#include <ostream>

#include "platform/numeric/ExtendedBits.h"

namespace sepic {

// Failures show the bits as {sign and exponent, significand} in hexadecimal.
inline void PrintTo(ExtendedBits x, std::ostream* out) {
  char text[40];
  std::snprintf(text, sizeof text, "{0x%04x, 0x%016llx}", static_cast<unsigned>(x.signExponent),
                static_cast<unsigned long long>(x.significand));
  *out << text;
}

}  // namespace sepic
