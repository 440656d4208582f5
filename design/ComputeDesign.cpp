#include "design/ComputeDesign.h"

#include "design/Feasibility.h"

#include "platform/numeric/Extended.h"
#include "platform/numeric/ExtendedPrecision.h"
#include "platform/numeric/PowersOfTen.h"

// Every formula below is one extended expression, and its brackets are its
// evaluation order: they decide both the rounding of each intermediate and which fault
// is reported first when several could be. Do not re-associate, factor or reorder a
// formula, even where the mathematics would allow it; the reports depend on it bit
// for bit.

namespace sepic {
namespace {

using X = Extended;

// 1.15 as the nearest double, as the design rules were calibrated with it (1/10 is
// the nearest extended value, NearestExtendedPowerOfTen(-1)).
constexpr double kStressMargin = 1.15;

// One refinement pass of a loss-aware conversion ratio A at source voltage Vin:
//
//              (A Rcp + RL2) Iout + Vout + Vd
//   A' = -----------------------------------------
//         Vin - (RL1 + Rsw) A Iout - Rsw Iout
//
// the ideal ratio with the output side's drops added above and the input side's drops
// taken from the source below.
double RefineRatio(double aa, double vin, const DesignInputs& in, const char* name) {
  return StoreDouble(((X(aa) * in.Rcp + in.RL2) * in.Iout + (X(in.Vout) + in.Vd)) /
                         ((X(vin) - ((X(in.RL1) + in.Rsw) * aa) * in.Iout) - X(in.Rsw) * in.Iout),
                     name);
}

// The formulas, for three source voltages or (kOneSource) for inputs whose three are
// one: then each _typ and _max figure would repeat its _min figure formula for formula,
// and a fault in it would come after the same fault in the _min one, so it is copied.
template <bool kOneSource>
DesignResults Figures(const DesignInputs& in) {
  const ExtendedPrecisionGuard precision;
  DesignResults r;

  r.Ai_min = StoreDouble((X(in.Vout) + in.Vd) / in.Vin_min, "Ai_min");
  if constexpr (kOneSource) {
    r.Ai_typ = r.Ai_max = r.Ai_min;
  } else {
    r.Ai_typ = StoreDouble((X(in.Vout) + in.Vd) / in.Vin_typ, "Ai_typ");
    r.Ai_max = StoreDouble((X(in.Vout) + in.Vd) / in.Vin_max, "Ai_max");
  }

  r.Aa_min = r.Ai_min;
  r.Aa_typ = r.Ai_typ;
  r.Aa_max = r.Ai_max;
  for (int pass = 0; pass < kRefinementPasses; ++pass) {
    r.Aa_min = RefineRatio(r.Aa_min, in.Vin_min, in, "Aa_min");
    if constexpr (!kOneSource) {
      r.Aa_typ = RefineRatio(r.Aa_typ, in.Vin_typ, in, "Aa_typ");
      r.Aa_max = RefineRatio(r.Aa_max, in.Vin_max, in, "Aa_max");
    }
  }

  r.Al_min = StoreDouble(X(r.Aa_min) / (X(1.0) + r.Aa_min), "Al_min");
  if constexpr (kOneSource) {
    r.Aa_typ = r.Aa_max = r.Aa_min;
    r.Al_typ = r.Al_max = r.Al_min;
  } else {
    r.Al_typ = StoreDouble(X(r.Aa_typ) / (X(1.0) + r.Aa_typ), "Al_typ");
    r.Al_max = StoreDouble(X(r.Aa_max) / (X(1.0) + r.Aa_max), "Al_max");
  }

  // The coupling capacitor carries Iout while the switch conducts (Al_min of the
  // period) and may ripple by Gcp percent of the voltage it holds (about Vin_min).
  r.Cp = StoreDouble(((X(in.Iout) * r.Al_min) * 100.0) / ((X(in.Gcp) * in.F) * in.Vin_min), "Cp");

  r.Pcp = StoreDouble(((X(r.Aa_min) * in.Rcp) * in.Iout) * in.Iout, "Pcp");
  r.Psw = StoreDouble(((((X(1.0) + r.Aa_min) * r.Aa_min) * in.Rsw) * in.Iout) * in.Iout, "Psw");
  r.Prl1 = StoreDouble((((X(r.Aa_min) * r.Aa_min) * in.RL1) * in.Iout) * in.Iout, "Prl1");
  r.Prl2 = StoreDouble((X(in.RL2) * in.Iout) * in.Iout, "Prl2");
  r.Pd1 = StoreDouble(X(in.Vd) * in.Iout, "Pd1");

  r.L1 = StoreDouble((((X(1.0) - r.Al_max) * 2.0) * in.Vin_max) / (X(in.Iout) * in.F), "L1");
  r.L2 = StoreDouble(((X(2.0) * r.Al_max) * in.Vin_max) / (X(in.Iout) * in.F), "L2");

  r.IL1sat =
      StoreDouble(((X(0.5) * r.Al_min) * in.Vin_min) / (X(r.L1) * in.F) + X(r.Aa_min) * in.Iout, "IL1sat");
  r.IL2sat = StoreDouble(((X(0.5) * r.Al_max) * in.Vin_max) / (X(r.L2) * in.F) + in.Iout, "IL2sat");

  r.Cout = StoreDouble(((X(r.Aa_min) * in.Iout) * r.Al_min) / (X(in.dVout) * in.F), "Cout");
  r.Cin = StoreDouble(NearestExtendedPowerOfTen(-1) * r.Cout, "Cin");

  r.KPD_min = StoreDouble((X(in.Vout) * 100.0) / (X(r.Aa_min) * in.Vin_min), "KPD_min");
  if constexpr (kOneSource) {
    r.KPD_typ = r.KPD_max = r.KPD_min;
  } else {
    r.KPD_typ = StoreDouble((X(in.Vout) * 100.0) / (X(r.Aa_typ) * in.Vin_typ), "KPD_typ");
    r.KPD_max = StoreDouble((X(in.Vout) * 100.0) / (X(r.Aa_max) * in.Vin_max), "KPD_max");
  }

  // Off, the switch sees the source plus the output and the diode drop, the diode the
  // source plus the output; the worst case is the highest source voltage.
  const double worstCaseSource = in.Vin_max;
  r.Vds = StoreDouble(((X(in.Vout) + in.Vd) + worstCaseSource) * kStressMargin, "Vds");
  r.Vr = StoreDouble((X(in.Vout) + worstCaseSource) * kStressMargin, "Vr");

  return r;
}

}  // namespace

DesignResults ComputeDesignFigures(const DesignInputs& in) {
  return Figures<false>(in);
}

DesignResults ComputeDesign(const DesignInputs& in) {
  // Every formula runs first, so that a floating-point fault is still the one reported.
  const DesignResults r = ComputeDesignFigures(in);
  RequireFeasible(in, r);
  return r;
}

DesignResults ComputeDesignAtOneSource(const DesignInputs& in) {
  const DesignResults r = Figures<true>(in);
  RequireFeasible(in, r);
  return r;
}

}  // namespace sepic
