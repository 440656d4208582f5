#include "platform/numeric/Extended.h"

namespace sepic {

void ThrowFault(FaultKind kind, const char* quantity) {
  throw FloatingPointFault(kind, quantity);
}

}  // namespace sepic
