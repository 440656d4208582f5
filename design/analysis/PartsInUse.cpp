#include "design/analysis/PartsInUse.h"

#include <limits>

namespace sepic {

PartsInUse ResolveParts(const DesignResults& minimums, const PartChoice& choice) {
  PartsInUse parts;
  for (std::size_t i = 0; i < kPartCount; ++i) {
    const PartField& field = kPartFields[i];
    const double fallback = field.minimum ? minimums.*field.minimum : 0.0;
    parts.*field.member = choice[i].value_or(fallback);
    // Written so that a NaN is refused too; an infinite part rates nothing either.
    const bool noPart = !(fallback > 0) || fallback == std::numeric_limits<double>::infinity();
    if (!choice[i] && field.minimum && field.floor == PartFloor::AboveZero && noPart)
      throw PartOutOfRange(i, fallback);
  }
  return parts;
}

}  // namespace sepic
