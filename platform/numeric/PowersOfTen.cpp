#include "platform/numeric/PowersOfTen.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/numeric/ExtendedBits.h"
#include "platform/numeric/PowersOfTenTables.h"
#include "platform/numeric/SoftExtended.h"

namespace sepic {
namespace {

// 5^r for 0 <= r < kPowerOfTenStep.
constexpr std::array<std::uint64_t, kPowerOfTenStep> kFivePowers = [] {
  std::array<std::uint64_t, kPowerOfTenStep> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& entry : powers) {
    entry = power;
    power *= 5;
  }
  return powers;
}();
static_assert(kFivePowers.back() < std::uint64_t{1} << 63);

}  // namespace

Extended NearestExtendedPowerOfTen(int k) {
  // k = kPowerOfTenStep * q + r, 0 <= r < kPowerOfTenStep; the index counts q from the
  // table's first step (the offset keeps the division's operand non-negative).
  const int fromFirst = k - kMinPowerOfTenStep * kPowerOfTenStep;
  const WidePowerOfTen& step = kSteppedPowersOfTen[static_cast<std::size_t>(fromFirst / kPowerOfTenStep)];
  const int r = fromFirst % kPowerOfTenStep;

  // The 192-bit product (w2 w1 w0) * 2^exponent of the step and 5^r; 10^r's 2^r goes
  // into the exponent.
  const soft::Words128 low = soft::Multiply64(step.low, kFivePowers[static_cast<std::size_t>(r)]);
  const soft::Words128 high = soft::Multiply64(step.high, kFivePowers[static_cast<std::size_t>(r)]);
  std::uint64_t w0 = low.low;
  std::uint64_t w1 = low.high + high.low;
  std::uint64_t w2 = high.high + (w1 < low.high ? 1 : 0);
  int exponent = step.exponent + r;
  if (w2 == 0) {  // 5^0: the step itself
    w2 = w1;
    w1 = w0;
    w0 = 0;
    exponent -= 64;
  }
  // Its leading bit to the top: w2 is the significand, w1 w0 what lies below it.
  const int shift = std::countl_zero(w2);
  if (shift != 0) {
    w2 = (w2 << shift) | (w1 >> (64 - shift));
    w1 = (w1 << shift) | (w0 >> (64 - shift));
    w0 <<= shift;
  }
  exponent += 128 - shift;

  // To nearest, ties to even. The step falls short of its power by under one unit of
  // its low word, so the product by under 5^r units, far below the bit that decides;
  // PowersOfTenTest compares every power served with the exact computation.
  const std::uint64_t half = std::uint64_t{1} << 63;
  std::uint64_t significand = w2;
  if (w1 > half || (w1 == half && (w0 != 0 || (significand & 1U) != 0))) {
    if (++significand == 0) {
      significand = kExtendedIntegerBit;
      ++exponent;
    }
  }
  return Extended::FromBits({static_cast<std::uint16_t>(exponent + 63 + kExtendedExponentBias), significand});
}

double SmallestDoubleNotBelowPowerOfTen(int k) {
  return std::bit_cast<double>(
      kDoubleCeilingsOfPowersOfTen[static_cast<std::size_t>(k - kMinDoublePowerOfTen)]);
}

}  // namespace sepic
