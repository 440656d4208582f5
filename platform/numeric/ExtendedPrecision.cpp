#include "platform/numeric/ExtendedPrecision.h"

#include <stdexcept>

namespace sepic {

#if defined(__x86_64__) || defined(__i386__)
ExtendedPrecisionGuard::ExtendedPrecisionGuard() : saved_(X87ControlWord()) {
  if ((saved_ & kPrecisionControlMask) == kPrecision64Bits) return;
  LoadX87ControlWord(static_cast<std::uint16_t>(saved_ | kPrecision64Bits));
  // Numbers computed at the wrong precision would look right and be wrong: refuse.
  if (!X87PrecisionIs64Bits()) throw std::runtime_error("x87 precision control could not be set to 64 bits");
}

ExtendedPrecisionGuard::~ExtendedPrecisionGuard() {
  if ((saved_ & kPrecisionControlMask) != kPrecision64Bits) LoadX87ControlWord(saved_);
}
#endif

}  // namespace sepic
