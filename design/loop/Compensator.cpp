#include "design/loop/Compensator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/loop/PreferredValues.h"
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// A boost this close to a type's limit puts a zero or pole at 0 or infinity.
constexpr double kBoostHeadroom = 1.0;

std::complex<double> Parallel(std::complex<double> a, std::complex<double> b) {
  return a * b / (a + b);
}

}  // namespace

double MaximumBoost(CompensatorType type) {
  return (type == CompensatorType::TypeII ? 90.0 : 180.0) - kBoostHeadroom;
}

std::complex<double> CompensatorGain(const Compensator& c, double frequency) {
  const std::complex<double> s(0, 2 * std::numbers::pi * frequency);
  std::complex<double> feedback = c.R2 + 1.0 / (s * c.C1);
  if (c.C2 > 0) feedback = Parallel(feedback, 1.0 / (s * c.C2));
  std::complex<double> input = c.R1;
  if (c.type == CompensatorType::TypeIII) input = Parallel(c.R1, c.R3 + 1.0 / (s * c.C3));
  return feedback / input;
}

CompensatorShape PlaceCompensator(CompensatorType type, double fc, double boostDegrees) {
  const double boost = std::clamp(boostDegrees, kBoostHeadroom, MaximumBoost(type)) * kDegree;
  const double wc = 2 * std::numbers::pi * fc;
  CompensatorShape shape;
  shape.type = type;
  if (type == CompensatorType::TypeII) {
    const double k = portable::tan(boost / 2 + std::numbers::pi / 4);
    shape.wz = wc / k;
    shape.wp = wc * k;
  } else {
    const double root = portable::tan(boost / 4 + std::numbers::pi / 4);  // sqrt(k)
    shape.wz = shape.wz2 = wc / root;
    shape.wp = shape.wp2 = wc * root;
  }
  return shape;
}

Compensator SizeCompensator(const CompensatorShape& shape, double fc, double gainAtFc, double R1, double vref,
                            double vout) {
  const double wc = 2 * std::numbers::pi * fc;
  const std::complex<double> jw(0, wc);
  // |Gc(j wc)| = (wi / wc) |zeros / poles|: the integrator's unity-gain frequency.
  std::complex<double> shapeGain = (1.0 + jw / shape.wz) / (1.0 + jw / shape.wp);
  if (shape.type == CompensatorType::TypeIII) shapeGain *= (1.0 + jw / shape.wz2) / (1.0 + jw / shape.wp2);
  const double wi = gainAtFc * wc / portable::abs(shapeGain);
  Compensator c;
  c.type = shape.type;
  c.R1 = R1;
  c.Rb = R1 * vref / (vout - vref);
  // wi = 1 / (R1 (C1 + C2)), wz = 1 / (R2 C1), wp = (C1 + C2) / (R2 C1 C2).
  const double sum = 1 / (R1 * wi);
  c.C2 = sum * shape.wz / shape.wp;
  c.C1 = sum - c.C2;
  c.R2 = 1 / (shape.wz * c.C1);
  if (shape.type == CompensatorType::TypeIII) {
    // wz2 = 1 / ((R1 + R3) C3), wp2 = 1 / (R3 C3).
    c.C3 = (1 / shape.wz2 - 1 / shape.wp2) / R1;
    c.R3 = 1 / (shape.wp2 * c.C3);
  }
  return c;
}

Compensator SnapCompensator(const Compensator& exact) {
  Compensator c = exact;
  c.R1 = NearestPreferred(exact.R1, PreferredSeries::E96);
  c.Rb = NearestPreferred(exact.Rb, PreferredSeries::E96);
  c.R2 = NearestPreferred(exact.R2, PreferredSeries::E24);
  c.C1 = NearestPreferred(exact.C1, PreferredSeries::E12);
  c.C2 = NearestPreferred(exact.C2, PreferredSeries::E12);
  if (c.type == CompensatorType::TypeIII) {
    c.R3 = NearestPreferred(exact.R3, PreferredSeries::E24);
    c.C3 = NearestPreferred(exact.C3, PreferredSeries::E12);
  }
  return c;
}

}  // namespace sepic
