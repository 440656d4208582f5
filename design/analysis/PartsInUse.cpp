#include "design/analysis/PartsInUse.h"

namespace sepic {

PartsInUse ResolveParts(const DesignResults& minimums, const PartChoice& choice) {
  PartsInUse parts;
  for (std::size_t i = 0; i < kPartCount; ++i) {
    const PartField& field = kPartFields[i];
    const double fallback = field.minimum ? minimums.*field.minimum : 0.0;
    parts.*field.member = choice[i].value_or(fallback);
  }
  return parts;
}

}  // namespace sepic
