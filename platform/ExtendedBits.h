#pragma once

#include <cstdint>
#include <optional>

#include "platform/FloatingPointFault.h"

namespace sepic {

// The exact bits of an 80-bit extended value: sign and 15-bit biased exponent in
// signExponent, the 64-bit significand with its explicit integer bit in significand.
struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;

  friend constexpr bool operator==(ExtendedBits, ExtendedBits) = default;
};

// What one arithmetic operation gives: the result's bits as the x87 delivers them with
// every exception masked, and the fault it raises (at most one of the three).
struct ExtendedOutcome {
  ExtendedBits value;
  std::optional<FaultKind> fault;
};

inline constexpr int kExtendedExponentBias = 16383;
inline constexpr std::uint16_t kExtendedExponentMask = 0x7fff;  // all ones: infinity or NaN
inline constexpr std::uint16_t kExtendedSignBit = 0x8000;
inline constexpr std::uint64_t kExtendedIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kExtendedQuietBit = std::uint64_t{1} << 62;
// The default NaN ("real indefinite") that an invalid operation delivers.
inline constexpr ExtendedBits kExtendedIndefinite{kExtendedSignBit | kExtendedExponentMask,
                                                  kExtendedIntegerBit | kExtendedQuietBit};

}  // namespace sepic
