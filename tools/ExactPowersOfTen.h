#pragma once

#include <cstdint>
#include <vector>

#include "platform/numeric/ExtendedBits.h"

namespace sepic {

// The tables behind platform/numeric/PowersOfTen, computed exactly with big integers: what
// the table generator writes and what the test checks the written tables against.
struct ExactPowersOfTen {
  // The extended value nearest to 10^k, k = kMinExtendedPowerOfTen ... kMaxExtendedPowerOfTen.
  std::vector<ExtendedBits> extended;
  // The bits of the smallest double >= 10^k, k = kMinDoublePowerOfTen ... kMaxDoublePowerOfTen.
  std::vector<std::uint64_t> doubleCeilings;
};

ExactPowersOfTen ComputeExactPowersOfTen();

}  // namespace sepic
