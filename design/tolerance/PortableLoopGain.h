#pragma once

#include "platform/numeric/PortableMath.h"

#include "design/loop/AveragedModel.h"
#include "design/loop/Compensator.h"

namespace sepic {

// The loop gain T = Gvd / Vramp * Gc of a sample (voltage mode) at `frequency` Hz:
// the averaged model's duty-to-output response, C (sI - A)^-1 Bd + Dd, by Gaussian
// elimination with partial pivoting, and the compensator's Zf / Zin. The same values
// as Response and CompensatorGain, within rounding, but in complex arithmetic written
// out (Smith's division, pivots by |z|^2), since each standard library may round its
// own complex division and magnitude differently and the margins must come out of
// the same bits on every edition.
//   Ex: the nominal loop at its crossover -> |T| 1 within 1e-12
std::complex<double> PortableLoopGain(const AveragedModel& model, double vramp,
                                      const Compensator& compensator, double frequency);

}  // namespace sepic
