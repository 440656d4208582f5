#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/analysis/Coupling.h"
#include "design/analysis/StageAnalysis.h"

// Coupled windings of unequal inductance: a ripple that runs opposite is rated by its
// magnitude, a steered one is warned about, and a coupling that bends the currents
// beyond the triangles is refused with its figure. ngspice judges the figures between
// (tests/cli/coupled_agreement.sh).

namespace sepic {
namespace {

DesignInputs Defaults() {
  return ParseInputs(DefaultFieldTexts());
}

StageAnalysis Coupled(double k, const PartChoice& choice = {}) {
  PartData data;
  data.coupled = k;
  return AnalyseStage(Defaults(), choice, data);
}

// The report's L1 6.7 uH and L2 14 uH: from K 0.69 the mutual inductance exceeds L1
// and L2's current falls while the switch conducts.
TEST(CoupledRatings, ARippleRunningOppositeIsRatedByItsMagnitude) {
  const StageAnalysis a = Coupled(0.95);
  const SourcePoint& p = a.points[0];
  const PointRatings& r = p.ratings;
  ASSERT_LT(p.rises.L2, 0);  // L2 falls while the switch conducts
  EXPECT_EQ(r.dIL2, -p.rises.L2);
  EXPECT_NEAR(r.dIL2, 8.635, 1e-3);              // ngspice: 8.70
  EXPECT_NEAR(r.IL2_pk, 5 + r.dIL2 / 2, 1e-12);  // ngspice: 9.33
  EXPECT_NEAR(r.IL2_rms, std::sqrt(25 + r.dIL2 * r.dIL2 / 12), 1e-12);
  // The switch carries the signed sum: its ripple is dIL1 - dIL2.
  EXPECT_NEAR(r.Isw_pk, 5 / (1 - r.D) + (r.dIL1 - r.dIL2) / 2, 1e-9);
}

TEST(CoupledRatings, ASteeredRippleIsNamed) {
  const struct {
    double k;
    const char* steered;  // "" for none
  } rows[] = {
      {0.5, ""},       // both ripples well above a tenth of their own
      {0.69, "dIL2"},  // M at L1: L2's ripple all but cancelled
      {0.7, "dIL2"},   // just past it, running opposite, still small
      {0.8, ""},       // opposite and large again
  };
  for (const auto& row : rows) {
    std::string named;
    for (const AnalysisWarning& w : Coupled(row.k).warnings) {
      if (w.kind != WarningKind::RippleSteering) continue;
      named = w.quantity;
      EXPECT_LT(w.value, w.limit) << row.k;
    }
    EXPECT_EQ(named, row.steered) << row.k;
  }
}

// The bend of the default design grows without bound as K nears 1; past the limit no
// figure is given, and a K that rounds the windings' determinant to 0 is refused the
// same way rather than faulting in the arithmetic.
TEST(CoupledRatings, ACouplingThatBendsTheCurrentsBeyondTheTrianglesIsRefused) {
  const struct {
    double k;
    double bend;  // 0: refused
  } rows[] = {{0.5, 0.03}, {0.95, 0.30}, {0.99, 0}, {0.999, 0}, {1 - 1e-16, 0}};
  for (const auto& row : rows) {
    if (row.bend > 0) {
      const StageAnalysis a = Coupled(row.k);
      const SourcePoint& p = a.points[0];
      EXPECT_NEAR(CouplingBend(a.inputs, a.parts, row.k, p.ratings.D, p.rises), row.bend, 0.01) << row.k;
      continue;
    }
    try {
      Coupled(row.k);
      ADD_FAILURE() << "K " << row.k << " rated";
    } catch (const CouplingBeyondRelations& refusal) {
      EXPECT_GT(refusal.bend(), kBendLimit) << row.k;
    }
  }
  // Larger windings bend less: at K 0.99, 30 uH and 45 uH are rated (ngspice within 1.3 %).
  PartChoice larger;
  larger[0] = 30e-6, larger[1] = 45e-6;
  EXPECT_NO_THROW(Coupled(0.99, larger));
}

}  // namespace
}  // namespace sepic
