#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "design/DesignInputs.h"
#include "design/DesignResults.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/PointRatings.h"
#include "design/losses/PartData.h"
#include "design/losses/StageLosses.h"

namespace sepic {

// The largest duty a common controller reaches: above it the design relies on a rare part.
inline constexpr double kDutyLimit = 0.9;

// What a warning is about; report/analysis gives each its text.
enum class WarningKind {
  PartBelowMinimum,       // a chosen part is smaller than the report's minimum
  EsrAboveBudget,         // Cout's ESR pushes the output ripple above dVout
  NoEsrBudget,            // Cout's capacitance alone uses up dVout
  CpRippleAboveGcp,       // Cp ripples more than Gcp percent of its own mean voltage
  DutyAboveLimit,         // the duty exceeds kDutyLimit
  LoadBelowCritical,      // the design's own load is in discontinuous conduction
  SourceResonance,        // the source's inductance and Cin resonate near F
  LeakageResonance,       // coupled windings' leakage rings with Cp near the switching frequency
  SwitchingBeyondPeriod,  // the gate charges make the switch's turn-on or turn-off longer than the period
  RippleSteering,         // coupling all but cancels one winding's ripple
};

// A resonance within this factor of F, either way, is near it: the switching's
// fundamental drives it.
inline constexpr double kResonanceNear = 2.0;

// One warning: the quantity it is about (a part or rating name), its value and the
// limit it crossed, in SI units. The worst of the three source voltages (for a load
// below the critical one, the highest critical load). A source resonance gives its
// frequency against F.
struct AnalysisWarning {
  WarningKind kind;
  std::string quantity;
  double value;
  double limit;
  Unit unit;  // of value and limit
};

// The stage at each of the report's three source voltages.
struct SourcePoint {
  PointRatings ratings;
  bool continuous = true;  // false: discontinuous conduction, at the duty that holds Vout there
  WindingCurrents rises;   // each winding's signed current change while the switch conducts
  LossBreakdown losses;
};

struct StageAnalysis {
  DesignInputs inputs;
  DesignResults results;
  PartsInUse parts;
  PartData data;                      // the parts' data-sheet figures
  std::array<SourcePoint, 3> points;  // Vin_min, Vin_typ, Vin_max
  std::optional<double> ESR_max;      // none: the capacitance alone uses up dVout
  std::vector<AnalysisWarning> warnings;
};

// The design's report (ComputeDesign), the parts in use and the ratings at Vin_min,
// Vin_typ and Vin_max with the report's duties Al_min, Al_typ and Al_max (below the
// critical load, the duty that holds Vout there), the losses with `data`, the ESR
// budget and the warnings. Coupled windings are held to the report's minimum
// inductances by the inductance their ripple sees. Throws FloatingPointFault, naming
// the quantity, when the report's computation or a rating faults.
StageAnalysis AnalyseStage(const DesignInputs& inputs, const PartChoice& choice, const PartData& data = {});

// The same for a design whose report is already computed: `results` must be
// ComputeDesign(inputs) (a caller that shows the report too computes it once).
StageAnalysis AnalyseStage(const DesignInputs& inputs, const DesignResults& results, const PartChoice& choice,
                           const PartData& data = {});

}  // namespace sepic
