#pragma once

#include <string>

#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "platform/text/Language.h"

namespace sepic {

// {"inputs": {...}, "results": {...}, "parts": {L1, L2, Cp, Cout, Cin, ESR},
//  "points": [{Vin, D, Iin, ..., Iout_crit, ccm} at Vin_min, Vin_typ, Vin_max],
//  "losses": [{Psw_cond, ..., P_total, KPD_total} at the same three],
//  "ESR_max": number or null (none left), "warnings": [{quantity, value, limit, text}]}
// SI units, efficiency in percent; numbers as AppendJsonNumber writes them; a point
// below the critical load has ccm false and the figures of discontinuous conduction.
// The warnings' texts are in `language`; the names are the same in every language.
std::string AnalysisJson(const StageAnalysis& analysis, Language language);

// A sweep as JSON, written in three parts so that rows stream:
//   {"inputs": {...}, "results": {...}, "parts": {...}, "rows": [ROW, ROW, ...]}
// Each row: Vin, Iout, ccm (true/false), then SweepColumns(); a row whose computation
// faulted has ccm null, every figure null, and ends with "error",
// "fault" and "at" as the console's fault JSON does.
std::string SweepJsonOpening(const DesignInputs& inputs, const DesignResults& results,
                             const PartsInUse& parts);
void AppendSweepJsonRow(std::string& out, const SweepPoint& point, bool first);
class ShortestTextCache;  // report/ShortestTextCache.h
// The same row, the texts of the figures that repeat from row to row kept in `texts`
// for the next rows, as AppendSweepCsvRow keeps them.
void AppendSweepJsonRow(std::string& out, const SweepPoint& point, bool first, ShortestTextCache& texts);
std::string SweepJsonClosing();

}  // namespace sepic
