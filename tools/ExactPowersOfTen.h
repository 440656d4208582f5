#pragma once

#include <cstdint>
#include <vector>

#include "platform/numeric/ExtendedBits.h"
#include "platform/numeric/PowersOfTenTables.h"

namespace sepic {

// The tables behind platform/numeric/PowersOfTen, computed exactly with big integers: what
// the table generator writes and what the test checks the written tables against.
struct ExactPowersOfTen {
  // The extended value nearest to 10^k, k = kMinExtendedPowerOfTen ... kMaxExtendedPowerOfTen.
  std::vector<ExtendedBits> extended;
  // 10^(kPowerOfTenStep q) rounded down to 128 bits, q = kMinPowerOfTenStep ... kMaxPowerOfTenStep.
  std::vector<WidePowerOfTen> stepped;
  // The bits of the smallest double >= 10^k, k = kMinDoublePowerOfTen ... kMaxDoublePowerOfTen.
  std::vector<std::uint64_t> doubleCeilings;
};

ExactPowersOfTen ComputeExactPowersOfTen();

}  // namespace sepic
