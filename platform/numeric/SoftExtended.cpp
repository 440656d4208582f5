#include "platform/numeric/SoftExtended.h"

#include <utility>

namespace sepic::soft {

Words128 Multiply64(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  return PortableMultiply(a, b);
#endif
}

namespace {

QuotientRemainder Divide128(Words128 n, std::uint64_t d) {
#ifdef __SIZEOF_INT128__
  __extension__ using Wide = unsigned __int128;
  const Wide dividend = (static_cast<Wide>(n.high) << 64) | n.low;
  return {static_cast<std::uint64_t>(dividend / d), static_cast<std::uint64_t>(dividend % d)};
#else
  return PortableDivide(n, d);
#endif
}

Words128 Add128(Words128 a, Words128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

// a - b for a >= b.
Words128 Subtract128(Words128 a, Words128 b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// x << n for 0 <= n < 128.
Words128 ShiftLeft(Words128 x, int n) {
  if (n == 0) return x;
  if (n >= 64) return {x.low << (n - 64), 0};
  return {(x.high << n) | (x.low >> (64 - n)), x.low << n};
}

// x >> n for n >= 0, with every bit shifted out ORed into bit 0 ("sticky"), which
// keeps what rounding needs to know of them: whether any was set.
Words128 ShiftRightSticky(Words128 x, int n) {
  if (n == 0) return x;
  if (n >= 128) return {0, (x.high | x.low) != 0 ? 1U : 0U};
  if (n >= 64) {
    const std::uint64_t lost = x.low | (n == 64 ? 0 : x.high << (128 - n));
    return {0, (x.high >> (n - 64)) | (lost != 0 ? 1U : 0U)};
  }
  const std::uint64_t lost = x.low << (64 - n);
  return {x.high >> n, (x.high << (64 - n)) | (x.low >> n) | (lost != 0 ? 1U : 0U)};
}

int CountLeadingZeros(Words128 x) {
  return x.high != 0 ? std::countl_zero(x.high) : 64 + std::countl_zero(x.low);
}

std::uint16_t SignBit(bool negative) {
  return negative ? kExtendedSignBit : 0;
}
ExtendedBits Zero(bool negative) {
  return {SignBit(negative), 0};
}
ExtendedBits Infinity(bool negative) {
  return {static_cast<std::uint16_t>(SignBit(negative) | kExtendedExponentMask), kExtendedIntegerBit};
}
ExtendedOutcome Exact(ExtendedBits value) {
  return {value, std::nullopt};
}
ExtendedOutcome Invalid() {
  return {kExtendedIndefinite, FaultKind::Invalid};
}

enum class Kind { Zero, Finite, Infinity, NaN };

// A finite non-zero operand is significand * 2^(exponent - bias - 63) with the
// significand's top bit set; denormals are normalised, so exponent may drop below 1.
struct Operand {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Operand Unpack(ExtendedBits x) {
  const bool negative = (x.signExponent & kExtendedSignBit) != 0;
  int exponent = x.signExponent & kExtendedExponentMask;
  const std::uint64_t significand = x.significand;
  if (exponent == kExtendedExponentMask) {
    return {(significand << 1) == 0 ? Kind::Infinity : Kind::NaN, negative, exponent, significand};
  }
  if (significand == 0) return {Kind::Zero, negative, 0, 0};
  if (exponent == 0) exponent = 1;  // denormals share the scale of the smallest exponent
  const int shift = std::countl_zero(significand);
  return {Kind::Finite, negative, exponent - shift, significand << shift};
}

// The x87 passes a NaN operand on, made quiet; of two, the one with the larger
// significand, and the positive one when the significands are equal.
ExtendedBits PropagateNan(ExtendedBits a, ExtendedBits b, const Operand& x, const Operand& y) {
  const auto quiet = [](ExtendedBits n) {
    return ExtendedBits{n.signExponent, n.significand | kExtendedQuietBit};
  };
  if (x.kind == Kind::NaN && y.kind == Kind::NaN) {
    if (a.significand == b.significand) return quiet(a.signExponent <= b.signExponent ? a : b);
    return quiet(a.significand > b.significand ? a : b);
  }
  return quiet(x.kind == Kind::NaN ? a : b);
}

// Rounds r * 2^(exponent - bias - 127), r's top bit set, to the nearest extended
// value (ties to even). Below the normal range the value is first shifted to the
// denormal grid and then rounded, as the x87 does with underflow masked.
ExtendedOutcome RoundAndPack(bool negative, int exponent, Words128 r) {
  if (exponent <= 0) {
    r = ShiftRightSticky(r, 1 - exponent);
    exponent = 0;
  }
  std::uint64_t significand = r.high;
  const bool half = (r.low >> 63) != 0;
  const bool beyondHalf = (r.low << 1) != 0;
  if (half && (beyondHalf || (significand & 1U) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = kExtendedIntegerBit;
      ++exponent;
    } else if (exponent == 0 && significand == kExtendedIntegerBit) {
      exponent = 1;  // a denormal rounded up to the smallest normal
    }
  }
  if (exponent >= kExtendedExponentMask) return {Infinity(negative), FaultKind::Overflow};
  return Exact({static_cast<std::uint16_t>(SignBit(negative) | exponent), significand});
}

ExtendedOutcome AddSigned(ExtendedBits a, ExtendedBits b, bool negateB) {
  Operand x = Unpack(a);
  Operand y = Unpack(b);
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) return Exact(PropagateNan(a, b, x, y));
  if (negateB) {
    y.negative = !y.negative;
    b.signExponent ^= kExtendedSignBit;
  }
  if (x.kind == Kind::Infinity) {
    if (y.kind == Kind::Infinity && x.negative != y.negative) return Invalid();
    return Exact(Infinity(x.negative));
  }
  if (y.kind == Kind::Infinity) return Exact(Infinity(y.negative));
  if (y.kind == Kind::Zero) return Exact(x.kind == Kind::Zero ? Zero(x.negative && y.negative) : a);
  if (x.kind == Kind::Zero) return Exact(b);

  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);
  // One spare bit on top for the carry; 63 guard bits below, far more than a
  // cancellation can shift in (it shifts by more than one only when nothing was
  // shifted out).
  const Words128 larger{x.significand >> 1, x.significand << 63};
  const Words128 smaller =
      ShiftRightSticky({y.significand >> 1, y.significand << 63}, x.exponent - y.exponent);
  Words128 r;
  if (x.negative == y.negative) {
    r = Add128(larger, smaller);
  } else {
    r = Subtract128(larger, smaller);
    if (r.high == 0 && r.low == 0) return Exact(Zero(false));
  }
  const int top = 127 - CountLeadingZeros(r);
  return RoundAndPack(x.negative, x.exponent + top - 126, ShiftLeft(r, 127 - top));
}

}  // namespace

ExtendedOutcome Add(ExtendedBits a, ExtendedBits b) {
  return AddSigned(a, b, false);
}
ExtendedOutcome Subtract(ExtendedBits a, ExtendedBits b) {
  return AddSigned(a, b, true);
}

ExtendedOutcome Multiply(ExtendedBits a, ExtendedBits b) {
  const Operand x = Unpack(a);
  const Operand y = Unpack(b);
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) return Exact(PropagateNan(a, b, x, y));
  const bool negative = x.negative != y.negative;
  if (x.kind == Kind::Infinity || y.kind == Kind::Infinity) {
    if (x.kind == Kind::Zero || y.kind == Kind::Zero) return Invalid();
    return Exact(Infinity(negative));
  }
  if (x.kind == Kind::Zero || y.kind == Kind::Zero) return Exact(Zero(negative));
  Words128 product = Multiply64(x.significand, y.significand);
  const int top = (product.high >> 63) != 0 ? 127 : 126;
  if (top == 126) product = ShiftLeft(product, 1);
  return RoundAndPack(negative, x.exponent + y.exponent - kExtendedExponentBias - 126 + top, product);
}

ExtendedOutcome Divide(ExtendedBits a, ExtendedBits b) {
  const Operand x = Unpack(a);
  const Operand y = Unpack(b);
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) return Exact(PropagateNan(a, b, x, y));
  const bool negative = x.negative != y.negative;
  if (x.kind == Kind::Infinity) {
    if (y.kind == Kind::Infinity) return Invalid();
    return Exact(Infinity(negative));
  }
  if (y.kind == Kind::Infinity) return Exact(Zero(negative));
  if (y.kind == Kind::Zero) {
    if (x.kind == Kind::Zero) return Invalid();
    return {Infinity(negative), FaultKind::ZeroDivide};
  }
  if (x.kind == Kind::Zero) return Exact(Zero(negative));
  // The dividend is shifted so that the quotient has its top bit set.
  const int shift = x.significand < y.significand ? 64 : 63;
  const Words128 dividend =
      shift == 64 ? Words128{x.significand, 0} : Words128{x.significand >> 1, x.significand << 63};
  // The remainder against half the divisor stands in for the quotient's next bits:
  // exactly half, more, less, or nothing.
  const QuotientRemainder q = Divide128(dividend, y.significand);
  const std::uint64_t rest = y.significand - q.remainder;
  const std::uint64_t below = q.remainder > rest    ? kExtendedIntegerBit | 1
                              : q.remainder == rest ? kExtendedIntegerBit
                              : q.remainder != 0    ? 1
                                                    : 0;
  const Words128 quotient{q.quotient, below};
  return RoundAndPack(negative, x.exponent - y.exponent + kExtendedExponentBias + 63 - shift, quotient);
}

double ToDouble(ExtendedBits value) {
  const Operand x = Unpack(value);
  const std::uint64_t sign = x.negative ? std::uint64_t{1} << 63 : 0;
  constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7ff} << 52;
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
  switch (x.kind) {
    case Kind::Zero:
      return std::bit_cast<double>(sign);
    case Kind::Infinity:
      return std::bit_cast<double>(sign | kInfinityBits);
    case Kind::NaN:
      return std::bit_cast<double>(sign | kInfinityBits | (std::uint64_t{1} << 51) |
                                   ((x.significand >> 11) & kFractionMask));
    case Kind::Finite:
      break;
  }
  const int unbiased = x.exponent - kExtendedExponentBias;  // 2^unbiased <= |x| < 2^(unbiased + 1)
  if (unbiased > 1023) return std::bit_cast<double>(sign | kInfinityBits);
  // Bits of the significand below the double's last place: 11 for a normal double,
  // more on the denormal grid (2^-1074).
  const int dropped = unbiased >= -1022 ? 11 : 11 + (-1022 - unbiased);
  if (dropped > 64) return std::bit_cast<double>(sign);  // below half the smallest denormal
  std::uint64_t kept = dropped == 64 ? 0 : x.significand >> dropped;
  const bool half = ((x.significand >> (dropped - 1)) & 1U) != 0;
  const bool beyondHalf = (x.significand & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0;
  if (half && (beyondHalf || (kept & 1U) != 0)) ++kept;
  if (unbiased < -1022) return std::bit_cast<double>(sign | kept);  // a carry makes it normal
  // Adding the integer bit (bit 52) raises the exponent field by one, and a carry
  // out of the significand by one more.
  const std::uint64_t magnitude = (static_cast<std::uint64_t>(unbiased + 1022) << 52) + kept;
  return std::bit_cast<double>(sign | (magnitude >= kInfinityBits ? kInfinityBits : magnitude));
}

std::uint64_t NearestInteger(ExtendedBits value) {
  const Operand x = Unpack(value);
  if (x.kind != Kind::Finite) return 0;
  const int unbiased = x.exponent - kExtendedExponentBias;
  if (unbiased < -1) return 0;               // below one half
  if (unbiased >= 63) return x.significand;  // outside the contract
  const int dropped = 63 - unbiased;         // 1 ... 64
  std::uint64_t kept = dropped == 64 ? 0 : x.significand >> dropped;
  const bool half = ((x.significand >> (dropped - 1)) & 1U) != 0;
  const bool beyondHalf = (x.significand & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0;
  if (half && (beyondHalf || (kept & 1U) != 0)) ++kept;
  return kept;
}

std::partial_ordering Compare(ExtendedBits a, ExtendedBits b) {
  const Operand x = Unpack(a);
  const Operand y = Unpack(b);
  if (x.kind == Kind::NaN || y.kind == Kind::NaN) return std::partial_ordering::unordered;
  if (x.kind == Kind::Zero && y.kind == Kind::Zero) return std::partial_ordering::equivalent;
  // Sign and magnitude: the magnitude orders as (exponent, significand).
  const auto key = [](const Operand& o) {
    return o.kind == Kind::Zero ? std::pair<int, std::uint64_t>{-100000, 0}
                                : std::pair<int, std::uint64_t>{o.exponent, o.significand};
  };
  const bool xNegative = x.kind != Kind::Zero && x.negative;
  const bool yNegative = y.kind != Kind::Zero && y.negative;
  if (xNegative != yNegative) return xNegative ? std::partial_ordering::less : std::partial_ordering::greater;
  const std::partial_ordering magnitude = key(x) <=> key(y);
  return xNegative ? 0 <=> magnitude : magnitude;
}

Words128 PortableMultiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xffffffff;
  const std::uint64_t aLow = a & kLow32, aHigh = a >> 32;
  const std::uint64_t bLow = b & kLow32, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t middle = (lowLow >> 32) + (highLow & kLow32) + (lowHigh & kLow32);
  return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & kLow32)};
}

// Long division in 32-bit digits (two quotient digits, each estimated from the top
// digits of the normalised divisor and corrected at most twice).
QuotientRemainder PortableDivide(Words128 n, std::uint64_t d) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const int shift = std::countl_zero(d);
  d <<= shift;
  const std::uint64_t dHigh = d >> 32;
  const std::uint64_t dLow = d & (kBase - 1);
  const std::uint64_t top = shift == 0 ? n.high : (n.high << shift) | (n.low >> (64 - shift));
  const std::uint64_t rest = n.low << shift;
  const std::uint64_t restHigh = rest >> 32;
  const std::uint64_t restLow = rest & (kBase - 1);

  const auto digit = [&](std::uint64_t dividend, std::uint64_t next) {
    std::uint64_t q = dividend / dHigh;
    std::uint64_t r = dividend - q * dHigh;
    while (q >= kBase || q * dLow > ((r << 32) | next)) {
      --q;
      r += dHigh;
      if (r >= kBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(top, restHigh);
  const std::uint64_t middle = (top << 32) + restHigh - q1 * d;
  const std::uint64_t q0 = digit(middle, restLow);
  const std::uint64_t remainder = ((middle << 32) + restLow - q0 * d) >> shift;
  return {(q1 << 32) | q0, remainder};
}

}  // namespace sepic::soft
