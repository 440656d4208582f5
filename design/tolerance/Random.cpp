#include "design/tolerance/Random.h"

#include <algorithm>
#include <cmath>
#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

constexpr double kLn2 = 0.6931471805599453094;
// ln 2 split so that k * kLn2High is exact for |k| < 2^11 (Cody and Waite).
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kSqrtHalf = 0.7071067811865475244;
// Beyond these e^x overflows a double or underflows to 0.
constexpr double kLargestExponent = 709.782712893384;
constexpr double kSmallestExponent = -745.1332191019412;
// Phi(-3), the share of a normal below -3 sigma.
constexpr double kBelowThreeSigma = 0.0013498980316300946;

// m 2^e = x with m in [sqrt(1/2), sqrt(2)); only multiplications by two, which are exact.
double Mantissa(double x, int& exponent) {
  exponent = 0;
  while (x >= 2 * kSqrtHalf) x *= 0.5, ++exponent;
  while (x < kSqrtHalf) x *= 2, --exponent;
  return x;
}

}  // namespace

double PortableLog(double x) {
  // Scale the far exponents in big steps first, so that denormals and huge values
  // take a handful of loops.
  int big = 0;
  while (x > 0x1.0p+64) x *= 0x1.0p-64, big += 64;
  while (x < 0x1.0p-64) x *= 0x1.0p+64, big -= 64;
  int exponent = 0;
  const double m = Mantissa(x, exponent);
  // ln m = 2 atanh(t), t = (m - 1) / (m + 1), |t| <= 0.1716: t^2 <= 0.0295, so 20
  // terms leave less than 1e-30.
  const double t = (m - 1) / (m + 1);
  const double t2 = t * t;
  double sum = 0;
  for (int k = 41; k >= 1; k -= 2) sum = 1.0 / k + t2 * sum;
  return 2 * t * sum + (exponent + big) * kLn2;
}

double PortableExp(double x) {
  if (std::isnan(x)) return x;
  if (x > kLargestExponent) return INFINITY;
  if (x < kSmallestExponent) return 0;
  // x = k ln 2 + r with |r| <= ln 2 / 2, e^r by its series (25 terms: 0.35^25 / 25! is nil).
  const double k = static_cast<double>(static_cast<long long>(x / kLn2 + (x < 0 ? -0.5 : 0.5)));
  const double r = (x - k * kLn2High) - k * kLn2Low;
  double sum = 1;
  for (int n = 25; n >= 1; --n) sum = 1 + r * sum / n;
  double scale = 1;
  for (long long i = 0; i < static_cast<long long>(k < 0 ? -k : k); ++i) scale *= 2;
  return k < 0 ? sum / scale : sum * scale;
}

namespace {

constexpr double kPi = 3.141592653589793;

// atan x for x >= 0.
double Arctangent(double x) {
  if (x > 1) return kPi / 2 - Arctangent(1 / x);
  // atan x = 2 atan(x / (1 + sqrt(1 + x^2))), twice: |x| <= tan(pi / 16) < 0.2, so
  // 21 terms of the series leave less than 1e-29.
  for (int i = 0; i < 2; ++i) x = x / (1 + std::sqrt(1 + x * x));
  const double x2 = x * x;
  double sum = 0;
  for (int k = 41; k >= 1; k -= 2) sum = 1.0 / k - x2 * sum;
  return 4 * x * sum;
}

}  // namespace

double PortableAtan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return NAN;
  if (x == 0)
    return y > 0 ? kPi / 2 : y < 0 ? -kPi / 2 : (std::signbit(x) ? (std::signbit(y) ? -kPi : kPi) : y);
  const double a = Arctangent(portable::abs(y / x));
  if (x > 0) return std::signbit(y) ? -a : a;
  return std::signbit(y) ? a - kPi : kPi - a;
}

double NormalQuantile(double p) {
  static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                                 1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
  static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                 6.680131188771972e+01, -1.328068155288572e+01};
  static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                 -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
  static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                 3.754408661907416e+00};
  constexpr double kLow = 0.02425;
  const auto tail = [&](double q) {  // the lower tail at q
    const double s = std::sqrt(-2 * PortableLog(q));
    return (((((c[0] * s + c[1]) * s + c[2]) * s + c[3]) * s + c[4]) * s + c[5]) /
           ((((d[0] * s + d[1]) * s + d[2]) * s + d[3]) * s + 1);
  };
  if (p < kLow) return tail(p);
  if (p > 1 - kLow) return -tail(1 - p);
  const double q = p - 0.5;
  const double r = q * q;
  return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
         (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
}

double TruncatedNormal(double u) {
  const double p = kBelowThreeSigma + u * (1 - 2 * kBelowThreeSigma);
  return std::clamp(NormalQuantile(p), -3.0, 3.0);
}

}  // namespace sepic
