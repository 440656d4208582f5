#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/numeric/PortableMath.h"

namespace sepic {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDenormal = 4.9406564584124654e-324;
constexpr double kPi = std::numbers::pi;

// Values and signs that the standard fixes, and values known exactly: bit for bit (any
// NaN for a NaN).
struct ExactCase {
  const char* call;
  double got;
  double expected;
};

TEST(PortableMath, GivesTheStandardsSpecialValuesAndExactResults) {
  // clang-format off
  const ExactCase cases[] = {
      {"pow(2, 0.5)", portable::pow(2, 0.5), std::numbers::sqrt2},
      {"pow(2, 10)", portable::pow(2, 10), 1024},
      {"pow(10, 22)", portable::pow(10, 22), 1e22},            // the largest exact power of ten
      {"pow(-2, 3)", portable::pow(-2, 3), -8},                 // an odd power keeps the sign
      {"pow(-2, 0.5)", portable::pow(-2, 0.5), kNaN},           // no real root
      {"pow(0, -1)", portable::pow(0, -1), kInf},
      {"pow(-0, -1)", portable::pow(-0.0, -1), -kInf},
      {"pow(-0, 2)", portable::pow(-0.0, 2), 0},
      {"pow(NaN, 0)", portable::pow(kNaN, 0), 1},
      {"pow(1, NaN)", portable::pow(1, kNaN), 1},
      {"pow(0.5, inf)", portable::pow(0.5, kInf), 0},
      {"pow(10, 400)", portable::pow(10, 400), kInf},           // overflow
      {"pow(10, -400)", portable::pow(10, -400), 0},            // underflow
      {"pow(2, -1074)", portable::pow(2, -1074), kDenormal},    // the smallest denormal, exact
      {"pow(denormal, 0.5)", portable::pow(kDenormal, 0.5), 2.2227587494850775e-162},
      {"exp(0)", portable::exp(0), 1},
      {"exp(1)", portable::exp(1), std::numbers::e},
      {"exp(-inf)", portable::exp(-kInf), 0},
      {"exp(710)", portable::exp(710), kInf},                   // overflow
      {"exp(-746)", portable::exp(-746), 0},                    // underflow
      {"exp(-745)", portable::exp(-745), kDenormal},            // the smallest denormal
      {"exp(NaN)", portable::exp(kNaN), kNaN},
      {"tgamma(5)", portable::tgamma(5), 24},                   // whole numbers exactly
      {"tgamma(23)", portable::tgamma(23), 1.1240007277776077e21},
      {"tgamma(0)", portable::tgamma(0), kInf},
      {"tgamma(-0)", portable::tgamma(-0.0), -kInf},
      {"tgamma(-1)", portable::tgamma(-1), kNaN},               // a pole
      {"tgamma(172)", portable::tgamma(172), kInf},             // overflow
      {"tgamma(-inf)", portable::tgamma(-kInf), kNaN},
      {"log(1)", portable::log(1), 0},
      {"log(e)", portable::log(std::numbers::e), 1},
      {"log(0)", portable::log(0), -kInf},
      {"log(-0)", portable::log(-0.0), -kInf},
      {"log(-1)", portable::log(-1), kNaN},
      {"log(inf)", portable::log(kInf), kInf},
      {"log(denormal)", portable::log(kDenormal), -744.44007192138122},
      {"log10(1000)", portable::log10(1000), 3},
      {"log10(1e-7)", portable::log10(1e-7), -7},
      {"log10(1e300)", portable::log10(1e300), 300},
      {"log10(0)", portable::log10(0), -kInf},
      {"log10(-1)", portable::log10(-1), kNaN},
      {"log10(NaN)", portable::log10(kNaN), kNaN},
      {"sin(-0)", portable::sin(-0.0), -0.0},
      {"sin(pi)", portable::sin(kPi), 1.2246467991473532e-16},  // pi's own rounding error
      {"sin(1e22)", portable::sin(1e22), -0.8522008497671888},  // needs pi to 1100 bits
      {"cos(1e22)", portable::cos(1e22), 0.523214785395139},
      {"sin(inf)", portable::sin(kInf), kNaN},
      {"cos(0)", portable::cos(0), 1},
      {"cos(NaN)", portable::cos(kNaN), kNaN},
      {"tan(pi/4)", portable::tan(kPi / 4), 0.9999999999999999},
      {"tan(pi/2)", portable::tan(kPi / 2), 1.633123935319537e16},
      {"tan(denormal)", portable::tan(kDenormal), kDenormal},
      {"atan2(0, -1)", portable::atan2(0, -1), kPi},
      {"atan2(-0, -1)", portable::atan2(-0.0, -1), -kPi},
      {"atan2(-0, 1)", portable::atan2(-0.0, 1), -0.0},
      {"atan2(1, 0)", portable::atan2(1, 0), kPi / 2},
      {"atan2(inf, -inf)", portable::atan2(kInf, -kInf), 3 * kPi / 4},
      {"atan2(1, 1)", portable::atan2(1, 1), kPi / 4},
      {"atan2(NaN, 1)", portable::atan2(kNaN, 1), kNaN},
      {"hypot(3, 4)", portable::hypot(3, 4), 5},
      {"hypot(1e300, 1e300)", portable::hypot(1e300, 1e300), 1.4142135623730952e300},  // no overflow
      {"hypot(3e-320, 4e-320)", portable::hypot(3e-320, 4e-320), 5e-320},               // nor underflow
      {"hypot(inf, NaN)", portable::hypot(kInf, kNaN), kInf},
      {"hypot(NaN, 1)", portable::hypot(kNaN, 1), kNaN},
      {"abs(-0)", portable::abs(-0.0), 0},
      {"abs(-inf)", portable::abs(-kInf), kInf},
      {"abs(3+4i)", portable::abs(std::complex<double>{3, -4}), 5},
      {"abs(inf+NaNi)", portable::abs(std::complex<double>{kNaN, -kInf}), kInf},
      {"arg(-1+0i)", portable::arg(std::complex<double>{-1, 0}), kPi},
      {"arg(-1-0i)", portable::arg(std::complex<double>{-1, -0.0}), -kPi},
      {"arg(0-1i)", portable::arg(std::complex<double>{0, -1}), -kPi / 2},
      {"re pow(4+0i, 0.5)", portable::pow(std::complex<double>{4, 0}, 0.5).real(), 2},
      {"im pow(4+0i, 0.5)", portable::pow(std::complex<double>{4, 0}, 0.5).imag(), 0},
      {"re pow(2i, 2)", portable::pow(std::complex<double>{0, 2}, 2).real(), -4},
      {"im pow(2i, 2)", portable::pow(std::complex<double>{0, 2}, 2).imag(), 4 * 1.2246467991473532e-16},
      {"re (1+2i)/(3+4i)", portable::divide({1, 2}, {3, 4}).real(), 0.44},
      {"im (1+2i)/(3+4i)", portable::divide({1, 2}, {3, 4}).imag(), 0.08},
      {"re (1e300+1e300i)/(1e300+1e300i)", portable::divide({1e300, 1e300}, {1e300, 1e300}).real(), 1},  // no |w|^2
      {"im (1e300+1e300i)/(1e300+1e300i)", portable::divide({1e300, 1e300}, {1e300, 1e300}).imag(), 0},
      {"re (1e-300i)/(1e-300)", portable::divide({0, 1e-300}, {1e-300, 0}).imag(), 1},
      {"re (1+0i)/0", portable::divide({1, 0}, {0, 0}).real(), kInf},
      {"im (1+1i)/0", portable::divide({1, 1}, {0, 0}).imag(), kInf},
      {"re inf/(1+1i)", portable::divide({kInf, 0}, {1, 1}).real(), kInf},
      {"im inf/(1+1i)", portable::divide({kInf, 0}, {1, 1}).imag(), -kInf},
      {"re 1/(inf+0i)", portable::divide({1, 1}, {kInf, 0}).real(), 0},
      {"re NaN/1", portable::divide({kNaN, 0}, {1, 0}).real(), kNaN},
      {"re (2+0i) / (0+1i), the operator", (std::complex<double>{2, 0} / std::complex<double>{0, 1}).real(), 0},
      {"im 2 / (0+1i), the operator", (2.0 / std::complex<double>{0, 1}).imag(), -2},
      {"re pow(-8, 1/3)", portable::pow(std::complex<double>{-8, 0}, 1.0 / 3).real(), 1.0000000000000002},
  };
  // clang-format on
  for (const ExactCase& c : cases) {
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(c.got)) << c.call << " gave " << c.got;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(c.got), std::bit_cast<std::uint64_t>(c.expected))
          << c.call << " gave " << c.got << ", not " << c.expected;
    }
  }
}

// Arguments of a sweep: a fixed sequence of random bits (splitmix64), so every edition
// computes the same arguments.
class Arguments {
 public:
  std::uint64_t Bits() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // Uniform in [from, to).
  double Uniform(double from, double to) {
    return from + (to - from) * static_cast<double>(Bits() >> 11) * 0x1p-53;
  }
  // Uniform in the exponent: from 10^low to 10^high.
  double Decades(double low, double high) { return portable::pow(10.0, Uniform(low, high)); }
  // Any finite double, denormals included, of either sign.
  double AnyFinite() {
    for (;;) {
      const double x = std::bit_cast<double>(Bits());
      if (std::isfinite(x)) return x;
    }
  }

 private:
  std::uint64_t state_ = 0x5ebc5ebc;
};

// How many units in the last place of `got` it lies from `reference`.
double UlpsFrom(double got, long double reference) {
  if (got == reference) return 0;
  const double ulp = std::nextafter(std::fabs(got), kInf) - std::fabs(got);
  return static_cast<double>(std::fabs(static_cast<long double>(got) - reference) / ulp);
}

struct Sweep {
  std::string name;
  std::function<double(double, double)> portable, system;
  std::function<void(Arguments&, double&, double&)> draw;
  // The sweep's results, bit for bit, hashed (FNV-1a): the same on every edition.
  std::uint64_t hash;
  // The largest distance from the exact value, in ulps: below 1 (faithful) but for
  // atan2, where pi - atan(|y/x|) adds a rounding to atan's (1.42 ulp seen in 2e6), and
  // tgamma, Lanczos' sum times a power and an exponential (8.9 ulps seen in 2e6). The
  // system's library may be as far the other way.
  double bound = 1;
};

constexpr int kSweepPoints = 20000;

std::vector<Sweep> Sweeps() {
  using A = Arguments;
  return {
      {"pow", [](double x, double y) { return portable::pow(x, y); },
       [](double x, double y) { return std::pow(x, y); },
       [](A& a, double& x, double& y) {
         x = a.Decades(-12, 12);
         y = a.Uniform(-25, 25);
       },
       0x1da173ac4eb8b5f5},
      {"pow near 1", [](double x, double y) { return portable::pow(x, y); },
       [](double x, double y) { return std::pow(x, y); },
       [](A& a, double& x, double& y) {
         x = 1 + a.Uniform(-1e-3, 1e-3);
         y = a.Decades(0, 5);
       },
       0xcb620c7176035233},
      {"exp", [](double x, double) { return portable::exp(x); }, [](double x, double) { return std::exp(x); },
       [](A& a, double& x, double&) { x = a.Uniform(-745, 710); }, 0xf95908c5c6be7e6c},
      {"tgamma", [](double x, double) { return portable::tgamma(x); },
       [](double x, double) { return std::tgamma(x); },
       [](A& a, double& x, double&) { x = a.Uniform(-20, 30); }, 0xabc73a31084ad3ed, 16},
      {"tgamma of a core's alpha", [](double x, double) { return portable::tgamma(x); },
       [](double x, double) { return std::tgamma(x); }, [](A& a, double& x, double&) { x = a.Uniform(1, 3); },
       0x24e2eb2132c96106, 16},
      {"log", [](double x, double) { return portable::log(x); }, [](double x, double) { return std::log(x); },
       [](A& a, double& x, double&) { x = std::fabs(a.AnyFinite()); }, 0x54363946cc55a8d8},
      {"log near 1", [](double x, double) { return portable::log(x); },
       [](double x, double) { return std::log(x); },
       [](A& a, double& x, double&) { x = 1 + a.Uniform(-0.1, 0.1); }, 0x346146d406071639},
      {"log10", [](double x, double) { return portable::log10(x); },
       [](double x, double) { return std::log10(x); },
       [](A& a, double& x, double&) { x = std::fabs(a.AnyFinite()); }, 0x26803ff1a7f96750},
      {"sin", [](double x, double) { return portable::sin(x); }, [](double x, double) { return std::sin(x); },
       [](A& a, double& x, double&) { x = a.Uniform(-40, 40); }, 0xe36fb4271b9ac116},
      {"sin, any argument", [](double x, double) { return portable::sin(x); },
       [](double x, double) { return std::sin(x); }, [](A& a, double& x, double&) { x = a.AnyFinite(); },
       0xc2abbd3cc54b38c5},
      {"cos", [](double x, double) { return portable::cos(x); }, [](double x, double) { return std::cos(x); },
       [](A& a, double& x, double&) { x = a.Uniform(-1e6, 1e6); }, 0x36f01b713b986a43},
      {"tan", [](double x, double) { return portable::tan(x); }, [](double x, double) { return std::tan(x); },
       [](A& a, double& x, double&) { x = a.Uniform(-4, 4); }, 0x326dbda556ea5f1c},
      {"tan, any argument", [](double x, double) { return portable::tan(x); },
       [](double x, double) { return std::tan(x); }, [](A& a, double& x, double&) { x = a.AnyFinite(); },
       0x65fe13788d204dd7},
      {"atan2", [](double y, double x) { return portable::atan2(y, x); },
       [](double y, double x) { return std::atan2(y, x); },
       [](A& a, double& y, double& x) {
         y = a.Uniform(-1, 1) * a.Decades(-5, 5);
         x = a.Uniform(-1, 1) * a.Decades(-5, 5);
       },
       0xade39e3f2a737ed5, 1.5},
      {"hypot", [](double x, double y) { return portable::hypot(x, y); },
       [](double x, double y) { return std::hypot(x, y); },
       [](A& a, double& x, double& y) {
         x = a.AnyFinite();
         y = x * a.Uniform(-1, 1) * a.Decades(-20, 0);
       },
       0xdad5de18aa0d9529},
  };
}

// The division next to the exact quotient (long double): each part within 3 ulps of the
// larger part, as Smith's algorithm gives (2.38 seen in 2e6); and `z / w` is this division, bit for bit.
TEST(PortableMath, DividesComplexNumbersAccuratelyAndAsTheOperator) {
  Arguments arguments;
  std::uint64_t hash = 0xcbf29ce484222325;
  double worst = 0;
  for (int i = 0; i < kSweepPoints; ++i) {
    const std::complex<double> z(arguments.Uniform(-1, 1) * arguments.Decades(-100, 100),
                                 arguments.Uniform(-1, 1) * arguments.Decades(-100, 100));
    const std::complex<double> w(arguments.Uniform(-1, 1) * arguments.Decades(-100, 100),
                                 arguments.Uniform(-1, 1) * arguments.Decades(-100, 100));
    const std::complex<double> q = portable::divide(z, w);
    const std::complex<double> viaOperator = z / w;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(viaOperator.real()), std::bit_cast<std::uint64_t>(q.real()));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(viaOperator.imag()), std::bit_cast<std::uint64_t>(q.imag()));
    hash = (hash ^ std::bit_cast<std::uint64_t>(q.real())) * 0x100000001b3;
    hash = (hash ^ std::bit_cast<std::uint64_t>(q.imag())) * 0x100000001b3;
    if (LDBL_MANT_DIG < 64) continue;
    const long double a = z.real(), b = z.imag(), c = w.real(), d = w.imag(), n = c * c + d * d;
    const long double x = (a * c + b * d) / n, y = (b * c - a * d) / n;
    const double larger = std::max(std::fabs(q.real()), std::fabs(q.imag()));
    if (!(larger > DBL_MIN && larger < DBL_MAX)) continue;
    const long double error = std::max(std::fabs(q.real() - x), std::fabs(q.imag() - y));
    const double ulps = static_cast<double>(error / (std::nextafter(larger, kInf) - larger));
    worst = std::max(worst, ulps);
    ASSERT_LE(ulps, 3.0) << z << " / " << w << " = " << q;
  }
  RecordProperty("division worst ulps", std::to_string(worst));
  EXPECT_EQ(hash, 0x3ac4b4fbfa4986fbu) << "division: 0x" << std::hex << hash;
}

// Windows' runtime reduces the trigonometry's arguments with the x87's 66-bit pi, long
// double included (its sin(-4.27e180) is 0.95, not -0.53; near 5 pi it is 1.1 ulps
// off), so there the system's library judges nothing; the bits are still checked.
constexpr bool kSystemLibraryJudges =
#ifdef _WIN32
    false;
#else
    true;
#endif

// Long double (the x87's 64 bits, or quad precision) as the exact value: every result is
// faithful, less than an ulp from it. Where long double is only a double, the system's
// library is compared with below instead.
long double Reference(const std::string& name, long double x, long double y) {
  if (name.starts_with("pow")) return std::pow(x, y);
  if (name.starts_with("exp")) return std::exp(x);
  if (name.starts_with("tgamma")) return std::tgamma(x);
  if (name.starts_with("log10")) return std::log10(x);
  if (name.starts_with("log")) return std::log(x);
  if (name.starts_with("sin")) return std::sin(x);
  if (name.starts_with("cos")) return std::cos(x);
  if (name.starts_with("tan")) return std::tan(x);
  if (name.starts_with("atan2")) return std::atan2(x, y);
  return std::hypot(x, y);
}

TEST(PortableMath, IsFaithfulToTheExactValue) {
  if (LDBL_MANT_DIG < 64) GTEST_SKIP() << "long double is no wider than double here";
  if (!kSystemLibraryJudges) GTEST_SKIP() << "this runtime's long double functions are no reference";
  for (const Sweep& s : Sweeps()) {
    Arguments arguments;
    double worst = 0;
    for (int i = 0; i < kSweepPoints; ++i) {
      double x = 0, y = 0;
      s.draw(arguments, x, y);
      const double got = s.portable(x, y);
      const long double exact = Reference(s.name, x, y);
      // Beyond the double's range the result is its limit, as checked with the system.
      if (!std::isfinite(got) || std::fabs(exact) > DBL_MAX || std::fabs(exact) < DBL_MIN) continue;
      const double ulps = UlpsFrom(got, exact);
      if (ulps > worst) worst = ulps;
      ASSERT_LT(ulps, s.bound) << s.name << "(" << x << ", " << y << ") = " << got;
    }
    RecordProperty(s.name + " worst ulps from exact", std::to_string(worst));
  }
}

// The same arguments give the same bits: the sweeps' results, hashed, are the same on
// every edition (this test runs natively, under wine and under node).
TEST(PortableMath, GivesTheSameBitsOnEveryEdition) {
  for (const Sweep& s : Sweeps()) {
    Arguments arguments;
    std::uint64_t hash = 0xcbf29ce484222325;
    for (int i = 0; i < kSweepPoints; ++i) {
      double x = 0, y = 0;
      s.draw(arguments, x, y);
      hash = (hash ^ std::bit_cast<std::uint64_t>(s.portable(x, y))) * 0x100000001b3;
    }
    EXPECT_EQ(hash, s.hash) << s.name << ": 0x" << std::hex << hash;
  }
}

// Next to the system's library, which is faithful too: at most 1 ulp apart, the same
// special values.
TEST(PortableMath, AgreesWithTheSystemsLibraryWithinAnUlp) {
  if (!kSystemLibraryJudges) GTEST_SKIP() << "this runtime's functions are no reference";
  for (const Sweep& s : Sweeps()) {
    Arguments arguments;
    double worst = 0;
    for (int i = 0; i < kSweepPoints; ++i) {
      double x = 0, y = 0;
      s.draw(arguments, x, y);
      const double got = s.portable(x, y), expected = s.system(x, y);
      if (!std::isfinite(expected) || !std::isfinite(got)) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << s.name << "(" << x << ", " << y << ")";
        continue;
      }
      const double ulps = UlpsFrom(got, expected);
      if (ulps > worst) worst = ulps;
      ASSERT_LE(ulps, std::max(1.0, s.bound))
          << s.name << "(" << x << ", " << y << ") = " << got << ", the system gives " << expected;
    }
    RecordProperty(s.name + " worst ulps", std::to_string(worst));
  }
}

// The hyperbolic functions the switching losses' Miller fit uses: close to the system's
// across small, middle and large arguments, exact at their special values.
TEST(PortableMath, GivesTheHyperbolicSineAndTangent) {
  EXPECT_EQ(portable::sinh(0.0), 0.0);
  EXPECT_EQ(portable::tanh(0.0), 0.0);
  EXPECT_EQ(portable::tanh(30.0), 1.0);
  EXPECT_EQ(portable::tanh(-std::numeric_limits<double>::infinity()), -1.0);
  EXPECT_TRUE(std::isnan(portable::sinh(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(portable::sinh(800.0), std::numeric_limits<double>::infinity());
  for (double x : {1e-300, 1e-8, 0.1, 0.4999, 0.5, 0.7, 1.0, 3.0, 10.0, 21.9, 100.0, 700.0}) {
    for (double signedX : {x, -x}) {
      EXPECT_NEAR(portable::sinh(signedX), std::sinh(signedX), 4e-16 * std::abs(std::sinh(signedX)))
          << signedX;
      EXPECT_NEAR(portable::tanh(signedX), std::tanh(signedX), 4e-16 * std::abs(std::tanh(signedX)))
          << signedX;
    }
  }
}

}  // namespace
}  // namespace sepic
