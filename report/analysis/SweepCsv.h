#pragma once

#include <string>

#include "design/analysis/Sweep.h"
#include "report/ShortestTextCache.h"

namespace sepic {

// A sweep as CSV (RFC 4180: comma-separated, CR LF line ends, a field quoted only when it
// holds a comma, a quote or a line end). SI units, '.' as the decimal point, numbers in
// the shortest form that reads back to the same double, a non-finite one as JSON spells
// it (INF, -INF, NAN).
//   header: Vin,Iout,ccm,D,Aa,Pcp,...,Iout_crit,Psw_cond,...,KPD_total,note
// A point in discontinuous conduction has ccm false and says so in `note`; a point that
// faulted has empty figures and the fault and the quantity at which it happened.
std::string SweepCsvHeader();
void AppendSweepCsvRow(std::string& out, const SweepPoint& point);
// The same row, the texts of the figures that repeat from row to row (the source
// voltage, the load and what follows from it alone, the gate loss) kept in `texts`
// for the next rows: the same bytes at a tenth of those figures' cost.
void AppendSweepCsvRow(std::string& out, const SweepPoint& point, ShortestTextCache& texts);

}  // namespace sepic
