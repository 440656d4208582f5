#pragma once

#include <cstdint>
#include <optional>

#include "platform/numeric/FloatingPointFault.h"

namespace sepic {

// The exact bits of an 80-bit extended value: sign and 15-bit biased exponent in
// signExponent, the 64-bit significand with its explicit integer bit in significand.
struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;

  friend constexpr bool operator==(ExtendedBits, ExtendedBits) = default;
};

// What one arithmetic operation gives: the result's bits as the x87 delivers them with
// every exception masked, and the fault it raises (at most one of the three). Packed
// into 16 bytes, so that it travels in two registers.
class ExtendedOutcome {
 public:
  // Implicit: a plain value is an outcome without a fault.
  constexpr ExtendedOutcome(ExtendedBits value, std::optional<FaultKind> fault = std::nullopt)
      : significand_(value.significand),
        signExponent_(value.signExponent),
        fault_(fault ? static_cast<std::uint8_t>(1 + static_cast<int>(*fault)) : 0) {}

  constexpr ExtendedBits value() const { return {signExponent_, significand_}; }
  constexpr std::optional<FaultKind> fault() const {
    if (fault_ == 0) return std::nullopt;
    return static_cast<FaultKind>(fault_ - 1);
  }

 private:
  std::uint64_t significand_;
  std::uint16_t signExponent_;
  std::uint8_t fault_;  // 0 for none, else 1 + the FaultKind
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
