#include "report/FormatGeneral.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/numeric/Extended.h"
#include "platform/numeric/ExtendedPrecision.h"
#include "platform/numeric/PowersOfTen.h"

namespace sepic {
namespace {

constexpr int kExpansionDigits = 18;  // the digits the rounding looks at
constexpr int kPrecision = 15;        // the significant digits shown
constexpr std::uint64_t kTenTo8 = 100'000'000;
constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;
constexpr std::uint64_t kDroppedScale = 1000;  // 10^(18 - 15)
constexpr std::uint64_t kDroppedHalf = 500;    // d16 d17 d18 = 500 rounds up
constexpr int kMinFixedExponent = -3;          // 0.000d...
constexpr int kMaxFixedExponent = 15;          // ddddddddddddddd
constexpr std::size_t kMaxLength = 22;         // "-d.ddddddddddddddE-ddd"

constexpr int kDoubleFractionBits = 52;
constexpr int kDoubleExponentBias = 1023;
constexpr int kSmallestDenormalExponent = -1074;  // 2^-1074 is the smallest double
// floor(k * log10(2)) is (k * 78913) >> 18 give or take one, for |k| < 1100.
constexpr int kLog10Of2Times2To18 = 78913;
constexpr int kLog10Of2Shift = 18;

// The E with 10^(E-1) <= a < 10^E, for a finite a > 0. The estimate from the binary
// exponent is off by at most one; the exact comparisons settle it.
int DecimalExponent(double a) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int biased = static_cast<int>(bits >> kDoubleFractionBits);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << kDoubleFractionBits) - 1);
  // 2^binary <= a < 2^(binary + 1)
  const int binary = biased != 0 ? biased - kDoubleExponentBias
                                 : kSmallestDenormalExponent + 63 - std::countl_zero(fraction);
  int exponent = ((binary * kLog10Of2Times2To18) >> kLog10Of2Shift) + 1;
  while (a >= SmallestDoubleNotBelowPowerOfTen(exponent)) ++exponent;
  while (a < SmallestDoubleNotBelowPowerOfTen(exponent - 1)) --exponent;
  return exponent;
}

// n / 10 rounded to nearest, ties to even.
std::uint64_t DivideByTenToEven(std::uint64_t n) {
  const std::uint64_t quotient = n / 10;
  const std::uint64_t remainder = n % 10;
  const bool up = remainder > 5 || (remainder == 5 && quotient % 2 == 1);
  return quotient + (up ? 1 : 0);
}

// Writes `count` decimal digits of `value`, leading zeros included, ending before `end`.
void WriteDigits(std::uint32_t value, int count, char16_t* end) {
  for (int i = 0; i < count; ++i) {
    *--end = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  }
}

// The significant digits a finite magnitude > 0 is shown with: fifteen at most,
// without trailing zeros, and the decimal exponent E with 10^(E-1) <= shown < 10^E.
struct ShownDigits {
  char16_t digits[kPrecision];
  int count;  // 1 ... 15; digits[0] is never zero
  int exponent;
};

ShownDigits RoundToShownDigits(double magnitude) {
  ShownDigits shown{};
  shown.exponent = DecimalExponent(magnitude);

  // The 18 leading digits: one product in extended precision, rounded to the
  // nearest integer, ties to even.
  const Extended scaled = Extended(magnitude) * NearestExtendedPowerOfTen(kExpansionDigits - shown.exponent);
  std::uint64_t expansion = scaled.NearestInteger();
  if (expansion >= kTenTo18) {
    expansion = DivideByTenToEven(expansion);
    ++shown.exponent;
  }

  // Fifteen digits, half up on the three dropped ones; a carry out leaves "1".
  std::uint64_t kept = expansion / kDroppedScale + (expansion % kDroppedScale >= kDroppedHalf ? 1 : 0);
  if (kept == kTenTo15) {
    kept = kTenTo14;
    ++shown.exponent;
  }

  WriteDigits(static_cast<std::uint32_t>(kept % kTenTo8), 8, shown.digits + kPrecision);
  WriteDigits(static_cast<std::uint32_t>(kept / kTenTo8), kPrecision - 8, shown.digits + kPrecision - 8);
  shown.count = kPrecision;
  while (shown.digits[shown.count - 1] == u'0') --shown.count;
  return shown;
}

// The characters of one number, at most kMaxLength.
struct NumberText {
  char16_t characters[kMaxLength];
  std::size_t length = 0;

  void Put(char16_t c) { characters[length++] = c; }
  void PutDigits(const ShownDigits& shown, int from, int to) {
    for (int i = from; i < to; ++i) Put(shown.digits[i]);
  }
};

// "d.dddE-ddd": the first digit, the others after the separator, the exponent.
void PutExponentForm(NumberText& text, const ShownDigits& shown, char16_t separator) {
  text.Put(shown.digits[0]);
  if (shown.count > 1) {
    text.Put(separator);
    text.PutDigits(shown, 1, shown.count);
  }
  text.Put(u'E');
  int exponent = shown.exponent - 1;
  if (exponent < 0) {
    text.Put(u'-');
    exponent = -exponent;
  }
  const int width = exponent >= 100 ? 3 : exponent >= 10 ? 2 : 1;
  WriteDigits(static_cast<std::uint32_t>(exponent), width, text.characters + text.length + width);
  text.length += width;
}

// "0.000ddd" below 1, else "ddd000" or "ddd.ddd".
void PutPlainForm(NumberText& text, const ShownDigits& shown, char16_t separator) {
  if (shown.exponent <= 0) {
    text.Put(u'0');
    text.Put(separator);
    for (int i = shown.exponent; i < 0; ++i) text.Put(u'0');
    text.PutDigits(shown, 0, shown.count);
    return;
  }
  for (int i = 0; i < shown.exponent; ++i) text.Put(i < shown.count ? shown.digits[i] : u'0');
  if (shown.count > shown.exponent) {
    text.Put(separator);
    text.PutDigits(shown, shown.exponent, shown.count);
  }
}

}  // namespace

std::u16string FormatGeneral(double x, char16_t separator) {
  const ExtendedPrecisionGuard precision;
  if (x == 0) return u"0";
  if (std::isnan(x)) return u"NAN";
  if (std::isinf(x)) return x < 0 ? u"-INF" : u"INF";

  const ShownDigits shown = RoundToShownDigits(std::fabs(x));
  NumberText text;
  if (x < 0) text.Put(u'-');
  if (shown.exponent > kMaxFixedExponent || shown.exponent < kMinFixedExponent) {
    PutExponentForm(text, shown, separator);
  } else {
    PutPlainForm(text, shown, separator);
  }
  return std::u16string(text.characters, text.length);
}

}  // namespace sepic
