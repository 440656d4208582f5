#pragma once

#include "design/DesignInputs.h"

namespace sepic {

// The name a point is refused under when the source's resistance leaves it no solution.
inline constexpr char kSourceResistanceName[] = "Rsrc";

// The conversion ratio a = Iin / Iout at source voltage `vin` and load `iout` with a
// source of resistance `rsrc`: the stage sees vin - a iout rsrc, so the power balance
//   a (vin - (RL1 + rsrc + Rsw) a iout - Rsw iout) = (a Rcp + RL2) iout + Vout + Vd
// is the quadratic A a^2 - B a + C = 0 with A = (RL1 + rsrc + Rsw) iout,
// B = (vin - Rsw iout) - Rcp iout, C = RL2 iout + (Vout + Vd). Its smaller root, the
// one the report's passes settle on, in the form 2 C / (B + sqrt(B^2 - 4 A C)) that
// keeps its digits when A is small. Throws FloatingPointFault(Infeasible, "Rsrc") when
// there is no real root (the design's own rule, RatioHasSolution in design/Feasibility.h,
// with the source beside RL1) or it is not a ratio above 0.
//   Ex: no drops, Vd 0, Vout 12, vin 24 -> 0.5
//   Ex: the window's defaults (12 V, 5 A) with rsrc 1 -> Infeasible at "Rsrc"
double SourceRatio(const DesignInputs& inputs, double rsrc, double vin, double iout);

// The duty at that point: `reportDuty` (the report's Al, worked out without a source)
// when `rsrc` is 0, bit for bit; otherwise a / (1 + a) with a = SourceRatio.
double SourceDuty(const DesignInputs& inputs, double rsrc, double vin, double iout, double reportDuty);

}  // namespace sepic
