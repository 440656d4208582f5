#pragma once

// The elementary functions of the plain-double layers (losses, analysis, loop and their
// reports), one implementation compiled into every edition. Each system's own library
// rounds these differently in the last bit, and the loop's figures and netlists went
// through them, so the console's bytes differed between Linux, Windows and the page;
// these are written in + - * / and sqrt only, which IEEE rounds the same everywhere
// (the build turns contraction into fused multiply-adds off), so the same inputs give
// the same bits on every edition.
//
// Contract: each function takes and gives what <cmath> and <complex> do (the same
// special values: pow(0, -1) is inf, log(-1) NaN, atan2(0, -1) pi, hypot(inf, NaN) inf),
// faithfully, less than 1 ulp from the exact value (0.51 ulp seen for pow, exp and log,
// 0.6 for log10, 0.85 for the trigonometry, 0.9 for hypot), except atan2 (1.42 ulp:
// pi - atan(|y/x|) rounds twice) and tgamma (8.9 ulps: Lanczos' sum, a power and an
// exponential). None throws, allocates or sets errno, nor the floating-point flags
// to be relied on. They are ported from musl libc (PortableMath.cpp gives the notices); the names are the
// standard ones, so `std::pow(x, y)` becomes `portable::pow(x, y)` and reads the same.
//   portable::pow(2.0, 0.5)     -> 1.4142135623730951  (sqrt 2, correctly rounded)
//   portable::log10(1e-7)       -> -7 exactly
//   portable::abs({3.0, 4.0})   -> 5 (hypot of the parts)
//   portable::arg({-1.0, 0.0})  -> pi;  arg({-1.0, -0.0}) -> -pi
//   portable::pow(std::complex<double>{0, 2}, 2.0) -> (-4, 4.9e-16): |z|^y at y*arg z,
//     as <complex> defines it (so not (-4, 0) exactly)

#include <complex>

namespace sepic::portable {

double pow(double x, double y);
double exp(double x);
double log(double x);
double log10(double x);
double sin(double x);
double cos(double x);
double tan(double x);
double atan2(double y, double x);
double hypot(double x, double y);
// The hyperbolic sine and tangent, from exp (a series where |x| < 0.5, so that nothing
// cancels): within a few ulps, the same bits everywhere.
//   Ex: sinh(0) -> 0, tanh(30) -> 1, tanh(-inf) -> -1
double sinh(double x);
double tanh(double x);
// The gamma function, by Lanczos' approximation (the exception above).
double tgamma(double x);

// |x| for a real x (exact), so that a rewrite of std::abs keeps meaning on both kinds.
double abs(double x);
// |z| = hypot(re, im), without the overflow of re^2 + im^2.
double abs(const std::complex<double>& z);
// The angle of z in [-pi, pi] = atan2(im, re).
double arg(const std::complex<double>& z);
// z^y = |z|^y (cos(y arg z) + i sin(y arg z)); a positive real z gives pow(re, y) alone.
std::complex<double> pow(const std::complex<double>& z, double y);

// z / w. The runtimes divide complex numbers by different algorithms (Smith's, or a
// scaling by powers of two), so this is the one division: Smith's, which never forms
// |w|^2 and so neither overflows nor underflows for finite parts, and C's recovery
// where that gives NaN+NaNi: a nonzero z over 0 is infinite, an infinite z over a
// finite w infinite, a finite z over an infinite w zero.
//   divide({1, 2}, {3, 4})        -> (0.44, 0.08)
//   divide({1e300, 1e300}, {1e300, 1e300}) -> (1, 0)
//   divide({1, 0}, {0, 0})        -> (inf, NaN), as C gives it
std::complex<double> divide(const std::complex<double>& z, const std::complex<double>& w);

}  // namespace sepic::portable

namespace sepic {

// The division that code in namespace sepic writes as `z / w` or `x / w`: ordinary
// lookup finds these ahead of std's templates, which they beat as non-templates, so
// including this header is all it takes. (A complex over a real divides each part on
// every runtime alike, and std's own stays.)
inline std::complex<double> operator/(const std::complex<double>& z, const std::complex<double>& w) {
  return portable::divide(z, w);
}
inline std::complex<double> operator/(double x, const std::complex<double>& w) {
  return portable::divide({x, 0}, w);
}

}  // namespace sepic
