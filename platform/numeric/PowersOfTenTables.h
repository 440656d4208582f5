#pragma once

#include <array>
#include <cstdint>

#include "platform/numeric/ExtendedBits.h"
#include "platform/numeric/PowersOfTen.h"

namespace sepic {

// Written by tools/GeneratePowersOfTen; PowersOfTenTest checks every entry against
// the exact computation, so a stale file fails the tests.
extern const std::array<ExtendedBits, kMaxExtendedPowerOfTen - kMinExtendedPowerOfTen + 1>
    kExtendedPowersOfTen;
extern const std::array<std::uint64_t, kMaxDoublePowerOfTen - kMinDoublePowerOfTen + 1>
    kDoubleCeilingsOfPowersOfTen;

}  // namespace sepic
