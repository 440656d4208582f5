// The yardstick of bench/sweep-speed.sh and bench/losses-speed.sh: as many bare
// ComputeDesign calls as a sweep of the window's defaults has points, on the same grid
// (every source voltage from 9 V to 36 V, every load from a tenth of 5 A to 5 A), with
// nothing printed. With `one-source`, the calls a sweep makes instead
// (ComputeDesignAtOneSource, the same figures from one source voltage's formulas):
// what the sweep costs beyond its own computation.
//   usage: ComputeGrid VOLTAGES LOADS [one-source]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "design/ComputeDesign.h"

int main(int argc, char** argv) {
  using namespace sepic;
  const bool oneSource = argc == 4 && std::strcmp(argv[3], "one-source") == 0;
  if (argc != 3 && !oneSource) {
    std::fputs("usage: ComputeGrid VOLTAGES LOADS [one-source]\n", stderr);
    return 2;
  }
  const long voltages = std::atol(argv[1]);
  const long loads = std::atol(argv[2]);
  const DesignInputs defaults = ParseInputs(DefaultFieldTexts());
  double sum = 0;
  for (long v = 0; v < voltages; ++v) {
    for (long l = 0; l < loads; ++l) {
      DesignInputs at = defaults;
      at.Vin_min = at.Vin_typ = at.Vin_max =
          9 + 27.0 * static_cast<double>(v) / static_cast<double>(voltages - 1);
      at.Iout = defaults.Iout * (0.1 + 0.9 * static_cast<double>(l) / static_cast<double>(loads - 1));
      sum += (oneSource ? ComputeDesignAtOneSource(at) : ComputeDesign(at)).KPD_min;
    }
  }
  return sum > 0 ? 0 : 1;  // uses the results, so that none is left out
}
