// FormatGeneral and RoundToPlaces on every bit pattern of a double. Input: 8 bytes of
// the double (little-endian, as stored), then one byte choosing 0, 2 or 4 places.
//
// FormatGeneral: at most 22 characters of the allowed alphabet, no trailing zero after
// the separator, never "-0", and the text's value is x to within half a unit of its
// 15th digit. RoundToPlaces: the overflow fault exactly where x * 10^places + 0.5, formed in
// extended precision, rounds to a double beyond the largest one; otherwise a finite,
// non-negative-zero result within half a step of x.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/numeric/FloatingPointFault.h"
#include "report/FormatGeneral.h"
#include "report/RoundToPlaces.h"

namespace {

using sepic::fuzz::Require;

constexpr std::size_t kMaxTextLength = 22;  // "-d.ddddddddddddddE-ddd"
constexpr char kAlphabet[] = "0123456789.-EINFA";
// One unit of the 15th significant digit is 10^-14 of the leading digit's place, so
// half of it is at most 5e-15 of the value; the 18-digit expansion that the rounding
// looks at adds at most 5e-18.
constexpr long double kHalfLastDigit = 5.01e-15L;
// Rounding to a double overflows from halfway between the largest double and 2^1024
// on (ties go to even, away from the largest double's odd significand).
constexpr long double kDoubleOverflowThreshold =
    static_cast<long double>(std::numeric_limits<double>::max()) + 0x1p970L;
constexpr std::array<int, 3> kPlaces{0, 2, 4};

std::string Describe(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "x = %.17g (%a)", x, x);
  return buffer;
}

void CheckFormat(double x) {
  const std::u16string wide = sepic::FormatGeneral(x, u'.');
  const std::string text = sepic::fuzz::AsciiBytes(wide);
  const std::string where = Describe(x) + " text = " + text;
  Require(!text.empty() && text.size() <= kMaxTextLength, "text of 1 to 22 characters", where);
  Require(text.find_first_not_of(kAlphabet) == std::string::npos, "only digits, . - E INF NAN", where);
  Require(text != "-0", "never -0", where);
  if (std::isnan(x) || std::isinf(x)) {
    Require(text == (std::isnan(x) ? "NAN" : x < 0 ? "-INF" : "INF"), "NAN, INF, -INF", where);
    return;
  }

  const std::string mantissa = text.substr(0, text.find('E'));
  if (mantissa.find('.') != std::string::npos) {
    Require(mantissa.back() != '0' && mantissa.back() != '.', "no trailing zero after the separator", where);
  }
  // Read independently by the C library, which rounds only once, to extended.
  const long double written = std::strtold(text.c_str(), nullptr);
  const long double exact = x;
  Require(std::fabs(written - exact) <= std::fabs(exact) * kHalfLastDigit,
          "the text is x to within half a unit of its 15th digit", where);
}

void CheckRounding(double x, int places) {
  const long double scale = places == 0 ? 1.0L : places == 2 ? 100.0L : 10000.0L;
  const long double sum = static_cast<long double>(x) * scale + 0.5L;
  const bool overflows = std::isfinite(x) && std::fabs(sum) >= kDoubleOverflowThreshold;
  const std::string where = Describe(x) + " places = " + std::to_string(places);
  double rounded = 0;
  try {
    rounded = sepic::RoundToPlaces(x, places);
  } catch (const sepic::FloatingPointFault& fault) {
    Require(overflows, "no fault where the sum fits a double", where);
    Require(fault.kind() == sepic::FaultKind::Overflow, "the only fault is overflow", where);
    return;
  }
  Require(!overflows, "overflow fault where the sum exceeds the largest double", where);
  if (!std::isfinite(x)) {
    Require(std::memcmp(&rounded, &x, sizeof x) == 0 || (std::isnan(x) && std::isnan(rounded)),
            "infinities and NaN pass through", where);
    return;
  }
  Require(std::isfinite(rounded), "a finite value rounds to a finite value", where);
  Require(!(rounded == 0 && std::signbit(rounded)), "never -0", where);
  const long double step = 1.0L / scale;
  const long double error = std::fabs(static_cast<long double>(rounded) - x);
  Require(error <= step / 2 * (1 + 1e-12L) + std::fabs(static_cast<long double>(x)) * 1e-15L,
          "within half a step of x", where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double x;
  std::memcpy(&x, data, sizeof x);
  const int places = kPlaces[size > sizeof x ? data[sizeof x] % kPlaces.size() : 0];

  CheckFormat(x);
  CheckRounding(x, places);
  return 0;
}
