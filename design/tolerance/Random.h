#pragma once

#include <cstdint>

namespace sepic {

// The random numbers of a Monte Carlo run, the same bits on every processor, compiler
// and standard library: a counter-based generator (each draw depends only on the seed,
// the sample's index and the dimension) and transforms written in plain arithmetic,
// so no library's distribution or mathematical function can make them differ.

// SplitMix64's increment (2^64 / the golden ratio) and its output mix.
inline constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The draw of `dimension` in sample `index`: SplitMix64 started at seed ^ index, its
// first output the sample's stream, and that stream's (dimension + 1)-th output.
//   Ex: SampleBits(0, 0, 0) == Mix64(Mix64(kGoldenGamma) + kGoldenGamma)
constexpr std::uint64_t SampleBits(std::uint64_t seed, std::uint64_t index, std::uint64_t dimension) {
  const std::uint64_t stream = Mix64((seed ^ index) + kGoldenGamma);
  return Mix64(stream + (dimension + 1) * kGoldenGamma);
}

// The top 53 bits as a number strictly between 0 and 1: ((bits >> 11) + 1/2) 2^-53.
//   Ex: UnitInterval(0) -> 2^-54   UnitInterval(~0ull) -> 1 - 2^-54
constexpr double UnitInterval(std::uint64_t bits) {
  return (static_cast<double>(bits >> 11) + 0.5) * 0x1.0p-53;
}

// ln x for a finite x above 0, from its binary exponent and the atanh series of the
// mantissa: within 2 ulp of the true value. Nothing else is defined.
//   Ex: PortableLog(1) -> 0   PortableLog(0.5) -> -0.6931471805599453
double PortableLog(double x);

// e^x by powers of two and a Taylor series: within 2 ulp for |x| <= 700; infinity
// above 709.78, 0 below -745.13, NaN for NaN.
//   Ex: PortableExp(0) -> 1   PortableExp(1) -> 2.718281828459045   PortableExp(1e300) -> inf
double PortableExp(double x);

// atan2(y, x) in radians, (-pi, pi], from two half-angle reductions and the arctangent
// series: within a few ulp. For the loop's phase, which the library's atan2 may round
// differently on another edition.
//   Ex: PortableAtan2(1, 1) -> pi / 4   PortableAtan2(0, -1) -> pi   PortableAtan2(-1, 0) -> -pi / 2
double PortableAtan2(double y, double x);

// The standard normal distribution's quantile at 0 < p < 1 (Acklam's rational fit,
// relative error below 1.2e-9, which no sampled tolerance can tell).
//   Ex: NormalQuantile(0.5) -> 0   NormalQuantile(0.975) -> 1.959964
double NormalQuantile(double p);

// A standard normal truncated at +-3 (the tolerance is 3 sigma) from u in (0, 1), by
// its quantile: u spread over Phi(-3) .. Phi(3).
//   Ex: TruncatedNormal(0.5) -> 0   every u -> a value in [-3, 3]
double TruncatedNormal(double u);

}  // namespace sepic
