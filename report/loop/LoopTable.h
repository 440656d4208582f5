#pragma once

#include <string>

#include "design/loop/LoopDesign.h"
#include "platform/text/Language.h"

namespace sepic {

// The loop as a readable table in `language` (UTF-8, LF line ends): the
// operating point, the control mode, the plant's poles and zeros (the lowest
// right-half-plane zero named), the compensator's snapped values beside the exact ones,
// the crossover and margins achieved beside the target, and the warnings (or that there
// are none). Numbers carry SI prefixes and units, with `separator` as the decimal point.
std::string LoopTable(const LoopDesign& design, char16_t separator, Language language);

}  // namespace sepic
