#include "tools/ExactPowersOfTen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/numeric/PowersOfTen.h"

namespace sepic {
namespace {

// 10^-n = 2^-n / 5^n. For negative powers we keep R = floor(2^kReciprocalShift / 5^n).
// 5^420 < 2^976, so R keeps at least 1200 - 976 = 224 bits: more than the 128 of a
// stepped power, and than the 64 of an extended significand plus the bit that decides
// the rounding.
constexpr int kReciprocalShift = 1200;

constexpr int kDoubleSignificandBits = 53;
constexpr int kExtendedSignificandBits = 64;
constexpr int kDenormalUnitExponent = -1074;  // the grid of denormal doubles, 2^-1074

// An unsigned integer of any size: 32-bit words, least significant first, no
// leading zero words.
class BigNatural {
 public:
  explicit BigNatural(std::uint32_t value) {
    if (value != 0) words_.push_back(value);
  }

  static BigNatural PowerOfTwo(int exponent) {
    BigNatural result(0);
    result.words_.assign(static_cast<std::size_t>(exponent / 32) + 1, 0);
    result.words_.back() = std::uint32_t{1} << (exponent % 32);
    return result;
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& word : words_) {
      const std::uint64_t product = std::uint64_t{word} * factor + carry;
      word = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Floor division; the remainder is dropped.
  void DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = words_.size(); i-- > 0;) {
      const std::uint64_t dividend = (remainder << 32) | words_[i];
      words_[i] = static_cast<std::uint32_t>(dividend / divisor);
      remainder = dividend % divisor;
    }
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
  }

  int BitLength() const {
    if (words_.empty()) return 0;
    return static_cast<int>(words_.size() - 1) * 32 + std::bit_width(words_.back());
  }

  // Bits below the units are zero: Bits(low, count) with low < 0 shifts left.
  bool Bit(int index) const {
    if (index < 0) return false;
    const auto word = static_cast<std::size_t>(index / 32);
    return word < words_.size() && ((words_[word] >> (index % 32)) & 1U) != 0;
  }

  // The bits [low, low + count) as an integer, count <= 64.
  std::uint64_t Bits(int low, int count) const {
    std::uint64_t result = 0;
    for (int i = count; i-- > 0;) result = (result << 1) | (Bit(low + i) ? 1U : 0U);
    return result;
  }

  // Whether any of the bits [0, end) is set.
  bool AnyBitBelow(int end) const {
    const auto fullWords = static_cast<std::size_t>(end / 32);
    for (std::size_t i = 0; i < fullWords && i < words_.size(); ++i) {
      if (words_[i] != 0) return true;
    }
    for (int i = static_cast<int>(fullWords) * 32; i < end; ++i) {
      if (Bit(i)) return true;
    }
    return false;
  }

 private:
  std::vector<std::uint32_t> words_;
};

// A value significand * 2^exponent with a significand of at most 64 bits.
struct Scaled {
  std::uint64_t significand;
  int exponent;
};

// The bits of significand * 2^exponent for a value in the normal extended range.
ExtendedBits ToExtended(Scaled x) {
  const int shift = std::countl_zero(x.significand);
  const int biased = x.exponent - shift + 63 + kExtendedExponentBias;
  if (biased <= 0 || biased >= kExtendedExponentMask)
    throw std::logic_error("power of ten outside the normal range");
  return {static_cast<std::uint16_t>(biased), x.significand << shift};
}
double ToDouble(Scaled x) {
  return std::ldexp(static_cast<double>(x.significand), x.exponent);
}

// The exact integer n rounded to 64 significant bits, ties to even.
Scaled RoundToExtended(const BigNatural& n) {
  const int dropped = n.BitLength() - kExtendedSignificandBits;
  if (dropped <= 0) return {n.Bits(0, kExtendedSignificandBits), 0};
  std::uint64_t top = n.Bits(dropped, kExtendedSignificandBits);
  const bool half = n.Bit(dropped - 1);
  const bool beyondHalf = n.AnyBitBelow(dropped - 1);
  if (half && (beyondHalf || (top & 1U) != 0)) ++top;
  if (top == 0) return {std::uint64_t{1} << 63, dropped + 1};  // the carry wrapped to 2^64
  return {top, dropped};
}

// r = floor(t) for a t that is never an integer, rounded to 64 significant bits: t
// lies strictly above r, so t's dropped part exceeds half exactly when r's dropped
// bits reach half.
Scaled RoundFloorOfNonIntegerToExtended(const BigNatural& r) {
  const int dropped = r.BitLength() - kExtendedSignificandBits;
  std::uint64_t top = r.Bits(dropped, kExtendedSignificandBits);
  if (r.Bit(dropped - 1)) ++top;
  if (top == 0) return {std::uint64_t{1} << 63, dropped + 1};
  return {top, dropped};
}

// The exponent of the last significand place of the double grid around 2^floorLog2.
int DoubleUnitExponent(int floorLog2) {
  const int normal = floorLog2 - (kDoubleSignificandBits - 1);
  return normal < kDenormalUnitExponent ? kDenormalUnitExponent : normal;
}

// The smallest double >= n * 2^scale for an exact integer n >= 1 (normal range only).
double CeilingDouble(const BigNatural& n, int scale) {
  const int dropped = n.BitLength() - kDoubleSignificandBits;
  if (dropped <= 0) return ToDouble({n.Bits(0, kDoubleSignificandBits), scale});
  std::uint64_t top = n.Bits(dropped, kDoubleSignificandBits);
  if (n.AnyBitBelow(dropped)) ++top;  // 2^53 at most: still exact
  return ToDouble({top, dropped + scale});
}

// The smallest double >= t * 2^scale where r = floor(t) and t is never an integer:
// ceil(t / 2^s) = floor(r / 2^s) + 1 for any s >= 0.
double CeilingDoubleOfNonInteger(const BigNatural& r, int scale) {
  const int unit = DoubleUnitExponent(r.BitLength() - 1 + scale);
  const int dropped = unit - scale;
  return ToDouble({r.Bits(dropped, kDoubleSignificandBits + 1) + 1, unit});
}

ExtendedBits NearestExtendedForPowerOfFive(const BigNatural& fivePower, int k) {
  Scaled nearest = RoundToExtended(fivePower);
  nearest.exponent += k;  // 10^k = 5^k * 2^k: only the odd factor needs big-integer work
  return ToExtended(nearest);
}

// n * 2^scale rounded down to 128 significant bits, for n >= 1.
WidePowerOfTen Truncate128(const BigNatural& n, int scale) {
  const int dropped = n.BitLength() - 128;
  return {n.Bits(dropped + 64, 64), n.Bits(dropped, 64), dropped + scale};
}

std::uint64_t Bits(double x) {
  return std::bit_cast<std::uint64_t>(x);
}

}  // namespace

ExactPowersOfTen ComputeExactPowersOfTen() {
  ExactPowersOfTen tables;
  tables.extended.resize(kMaxExtendedPowerOfTen - kMinExtendedPowerOfTen + 1);
  tables.doubleCeilings.resize(kMaxDoublePowerOfTen - kMinDoublePowerOfTen + 1);
  tables.stepped.resize(kMaxPowerOfTenStep - kMinPowerOfTenStep + 1);
  const auto stepIndex = [](int k) {
    return static_cast<std::size_t>(k / kPowerOfTenStep - kMinPowerOfTenStep);
  };

  BigNatural fivePower(1);
  for (int k = 0; k <= kMaxExtendedPowerOfTen; ++k, fivePower.MultiplyBy(5)) {
    if (k % kPowerOfTenStep == 0) tables.stepped[stepIndex(k)] = Truncate128(fivePower, k);
    tables.extended[static_cast<std::size_t>(k - kMinExtendedPowerOfTen)] =
        NearestExtendedForPowerOfFive(fivePower, k);
    if (k < kMaxDoublePowerOfTen) {
      tables.doubleCeilings[static_cast<std::size_t>(k - kMinDoublePowerOfTen)] =
          Bits(CeilingDouble(fivePower, k));
    }
  }
  tables.doubleCeilings[kMaxDoublePowerOfTen - kMinDoublePowerOfTen] =
      Bits(std::numeric_limits<double>::infinity());

  // 10^-n = floor(2^S / 5^n) * 2^(-S-n) from below; 2^S / 5^n is never an integer.
  BigNatural reciprocal = BigNatural::PowerOfTwo(kReciprocalShift);
  const int deepest =
      -std::min({kMinPowerOfTenStep * kPowerOfTenStep, kMinExtendedPowerOfTen, kMinDoublePowerOfTen});
  for (int n = 1; n <= deepest; ++n) {
    reciprocal.DivideBy(5);
    const int scale = -kReciprocalShift - n;
    if (n % kPowerOfTenStep == 0 && -n >= kMinPowerOfTenStep * kPowerOfTenStep) {
      tables.stepped[stepIndex(-n)] = Truncate128(reciprocal, scale);
    }
    if (-n >= kMinExtendedPowerOfTen) {
      Scaled nearest = RoundFloorOfNonIntegerToExtended(reciprocal);
      nearest.exponent += scale;
      tables.extended[static_cast<std::size_t>(-n - kMinExtendedPowerOfTen)] = ToExtended(nearest);
    }
    if (-n >= kMinDoublePowerOfTen) {
      tables.doubleCeilings[static_cast<std::size_t>(-n - kMinDoublePowerOfTen)] =
          Bits(CeilingDoubleOfNonInteger(reciprocal, scale));
    }
  }
  return tables;
}

}  // namespace sepic
