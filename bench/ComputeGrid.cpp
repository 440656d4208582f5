// The yardstick of bench/sweep-speed.sh: as many bare ComputeDesign calls as a sweep of
// the window's defaults has points, on the same grid (every source voltage from 9 V to
// 36 V, every load from a tenth of 5 A to 5 A), with nothing printed.
//   usage: ComputeGrid VOLTAGES LOADS
#include <cstdio>
#include <cstdlib>

#include "design/ComputeDesign.h"

int main(int argc, char** argv) {
  using namespace sepic;
  if (argc != 3) {
    std::fputs("usage: ComputeGrid VOLTAGES LOADS\n", stderr);
    return 2;
  }
  const long voltages = std::atol(argv[1]);
  const long loads = std::atol(argv[2]);
  const DesignInputs defaults = ParseInputs(DefaultFieldTexts());
  double sum = 0;
  for (long v = 0; v < voltages; ++v) {
    for (long l = 0; l < loads; ++l) {
      DesignInputs at = defaults;
      at.Vin_min = at.Vin_typ = at.Vin_max = 9 + 27.0 * static_cast<double>(v) / static_cast<double>(voltages - 1);
      at.Iout = defaults.Iout * (0.1 + 0.9 * static_cast<double>(l) / static_cast<double>(loads - 1));
      sum += ComputeDesign(at).KPD_min;
    }
  }
  return sum > 0 ? 0 : 1;  // uses the results, so that none is left out
}
