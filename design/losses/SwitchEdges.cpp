#include "design/losses/SwitchEdges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/numeric/PortableMath.h"

namespace sepic {

double TurnOffBound(const TurnOffEdge& e) {
  return 0.5 * e.voltage *
         (e.current * e.currentTime + std::max(e.current * e.voltageTime - e.nodeCharge, 0.0));
}

double TurnOffEnergy(const TurnOffEdge& e) {
  const double bound = TurnOffBound(e);
  const double i = e.current, v = e.voltage;
  if (!(i > 0) || !(v > 0) || !(e.nodeCharge > 0) || !std::isfinite(bound)) return bound;
  const double c = e.nodeCharge / v;
  // The node takes what the gate's pace across the plateau leaves it room for.
  const double taken = e.voltageTime > 0 ? std::min(i, e.nodeCharge / e.voltageTime) : i;
  const double kept = i - taken;
  const double fall = e.currentTime * taken / i;
  double energy = 0;
  double reached = 0;  // the node's voltage as the channel's current reaches `kept`
  if (fall > 0) {
    // i_ch = i - b t, v = a t^2 up to t1, then V.
    const double b = taken / fall;
    const double a = taken / (2.0 * fall * c);
    const double t1 = std::min(fall, std::sqrt(v / a));
    energy += a * (i * t1 * t1 * t1 / 3.0 - b * t1 * t1 * t1 * t1 / 4.0);
    energy += v * (i * (fall - t1) - b * (fall * fall - t1 * t1) / 2.0);
    reached = std::min(a * fall * fall, v);
  }
  if (kept > 0) {
    energy += 0.5 * (v * v - reached * reached) / v * kept * e.voltageTime * e.millerShape;
    energy += 0.5 * v * kept * e.currentTime * kept / i;
  }
  return std::min(energy, bound);
}

namespace {

// The fit's a = asinh(Vsw / X0), from Qgd / (Crss V) = a / tanh(a) (which rises from 1
// at a = 0 and is never below a); infinite for a ratio that is; 0 at or below 1.
double MillerFit(double qgd, double crss, double voltage) {
  if (!(qgd > 0) || !(crss > 0) || !(voltage > 0)) return 0;
  const double ratio = qgd / (crss * voltage);
  if (!(ratio > 1)) return 0;
  if (std::isinf(ratio)) return ratio;
  // a coth(a) is convex and reaches `ratio` at or below a = ratio: Newton's steps from
  // there fall to the root from above.
  double a = ratio;
  for (int pass = 0; pass < 100; ++pass) {
    const double t = portable::tanh(a);
    const double step = (a / t - ratio) * t * t / (t - a * (1.0 - t * t));
    if (!(step > 1e-15 * a)) break;
    a -= step;
  }
  return a;
}

}  // namespace

double MillerKnee(double qgd, double crss, double voltage) {
  const double a = MillerFit(qgd, crss, voltage);
  return a > 0 ? voltage / portable::sinh(a) : std::numeric_limits<double>::infinity();
}

double MillerShape(double qgd, double crss, double voltage) {
  const double a = MillerFit(qgd, crss, voltage);
  // 2 (sqrt(1 + u^2) - 1) / (u asinh u) with u = sinh(a): 2 tanh(a / 2) / a.
  if (std::isinf(a)) return 0;
  return a > 0 ? 2.0 * portable::tanh(a / 2.0) / a : 1.0;
}

double OutputChargeEnergy(double charge, double reference, double voltage) {
  if (!(voltage > 0) || !(reference > 0)) return 0;
  const double phi = kOutputJunctionPotential;
  const double sReference = std::sqrt(1.0 + reference / phi);
  const double s = std::sqrt(1.0 + voltage / phi);
  const double q = charge * (s - 1.0) / (sReference - 1.0);
  return q * voltage * (s + 2.0) / (3.0 * (s + 1.0));
}

}  // namespace sepic
