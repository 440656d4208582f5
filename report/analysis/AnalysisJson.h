#pragma once

#include <string>

#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"

namespace sepic {

// {"inputs": {...}, "results": {...}, "parts": {L1, L2, Cp, Cout, Cin, ESR},
//  "points": [{Vin, D, Iin, ..., Iout_crit} at Vin_min, Vin_typ, Vin_max],
//  "ESR_max": number or null (none left), "warnings": [{quantity, value, limit, text}]}
// SI units; numbers as AppendJsonNumber writes them; a rating that doesn't hold below
// the critical load is null.
std::string AnalysisJson(const StageAnalysis& analysis);

// A sweep as JSON, written in three parts so that rows stream:
//   {"inputs": {...}, "results": {...}, "parts": {...}, "rows": [ROW, ROW, ...]}
// Each row: Vin, Iout, ccm (true/false), then SweepColumns(); a figure that doesn't
// hold is null; a row whose computation faulted has ccm null and ends with "error",
// "fault" and "at" as the console's fault JSON does.
std::string SweepJsonOpening(const DesignInputs& inputs, const DesignResults& results, const PartsInUse& parts);
void AppendSweepJsonRow(std::string& out, const SweepPoint& point, bool first);
std::string SweepJsonClosing();

}  // namespace sepic
