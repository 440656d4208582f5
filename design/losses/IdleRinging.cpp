#include "design/losses/IdleRinging.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

// A ringing about `rest` that starts `start` above it: its value and envelope at `t`.
struct Ring {
  double rest, start, decay, omega;
  double At(double t) const { return rest + start * portable::exp(-decay * t) * portable::cos(omega * t); }
  double Slope(double t) const {
    return start * portable::exp(-decay * t) *
           (-decay * portable::cos(omega * t) - omega * portable::sin(omega * t));
  }
  double Envelope(double t) const { return std::fabs(start) * portable::exp(-decay * t); }
};

NodeAtTurnOn Known(double voltage) {
  return {voltage, voltage, voltage, voltage, true};
}

}  // namespace

NodeAtTurnOn RingingAtTurnOn(const IdleRinging& r) {
  const double lc = r.inductance * r.capacitance;
  if (!(lc > 0) || !(r.idle > 0)) return Known(r.idle > 0 ? r.rest : r.rest + r.amplitude);
  const double decay = r.resistance / (2.0 * r.inductance);
  const double natural = 1.0 / lc;
  if (!(natural > decay * decay)) return Known(r.rest);  // overdamped: it settles without a swing
  const double omega = std::sqrt(natural - decay * decay);
  const double period = 2.0 * std::numbers::pi / omega;
  Ring ring{r.rest, r.amplitude, decay, omega};
  double t = r.idle;
  // The first valley below 0 V: the body diode holds the node there until the
  // inductors' current has returned to 0, then it rings from 0 V.
  const double halfPeriod = period / 2.0;
  if (ring.At(halfPeriod) < 0) {
    double low = 0, high = halfPeriod;
    for (int pass = 0; pass < 100; ++pass) {
      const double middle = (low + high) / 2.0;
      (ring.At(middle) > 0 ? low : high) = middle;
    }
    const double crossing = low;
    if (t > crossing) {
      const double current = r.capacitance * std::fabs(ring.Slope(crossing));
      const double clamped = r.inductance * current / r.rest;
      if (t <= crossing + clamped) return Known(0);
      t -= crossing + clamped;
      ring = Ring{r.rest, -r.rest, decay, omega};
    }
  }
  if (r.idle <= kKnownPhasePeriods * period) return Known(ring.At(t));
  const double envelope = ring.Envelope(t);
  NodeAtTurnOn node;
  node.phaseKnown = false;
  node.peak = r.rest + envelope;
  node.valley = std::max(r.rest - envelope, 0.0);
  node.voltage = std::sqrt(r.rest * r.rest + envelope * envelope / 2.0);
  node.mean = r.rest;
  return node;
}

}  // namespace sepic
