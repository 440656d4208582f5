#pragma once

#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/PointRatings.h"
#include "design/losses/PartData.h"
#include "design/losses/StageLosses.h"

namespace sepic {

// The parts in use with their data-sheet figures: what rates an operating point and
// what its losses cost, worked out once for every point.
struct StageParts {
  PartsInUse parts;        // as chosen
  PartsInUse rippleParts;  // L1 and L2 as their ripples see them (coupled windings)
  PartData data;
  StageLosses losses;

  StageParts(const DesignInputs& inputs, const PartsInUse& parts, const PartData& data);
};

// One operating point: its ratings in whichever conduction mode the load leaves it,
// and its losses.
struct OperatingPoint {
  PointRatings ratings;
  bool continuous = true;   // false: discontinuous conduction, the figures of its waveforms
  double D2 = 0;            // discontinuous: the share of the period the diode conducts
  WindingCurrents rises;    // each winding's signed current change while the switch conducts
  WindingCurrents closing;  // each winding's current as the switch closes
  LossBreakdown losses;
};

// The point at source voltage `vin` and load `iout`, where continuous conduction would
// take `continuousDuty` (the report's Al at that voltage). Below the critical load the
// duty is the one that holds Vout there (SolveDiscontinuous). With a source resistance
// the continuous duty is SourceDuty's, which throws FloatingPointFault(Infeasible, "Rsrc")
// where the source's drop leaves no solution. Throws FloatingPointFault as RatePoint does,
// and CouplingBeyondRelations where coupled windings bend beyond kBendLimit.
//   Ex: defaults at Vin_min, Al_min, Iout 5 -> continuous, KPD_total 91.5
//   Ex: defaults at Vin_min, Al_min, Iout 0.5 -> discontinuous, D 0.22
OperatingPoint RateOperatingPoint(const DesignInputs& inputs, const StageParts& stage, double vin,
                                  double continuousDuty, double iout);

}  // namespace sepic
