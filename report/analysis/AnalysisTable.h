#pragma once

#include <string>

#include "design/analysis/StageAnalysis.h"
#include "platform/text/Language.h"

namespace sepic {

// The analysis as a readable table in `language` (UTF-8, LF line ends): the
// parts in use, one row per rating with a column per source voltage, Cout's ESR budget
// the losses by part and kind with the efficiency, and the warnings (or that there are
// none). Numbers carry SI prefixes and units, with `separator` as the decimal point. The
// source voltages whose load is below the critical load are named under the ratings.
std::string AnalysisTable(const StageAnalysis& analysis, char16_t separator, Language language);

}  // namespace sepic
