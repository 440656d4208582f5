#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>

#include "platform/numeric/PowersOfTen.h"
#include "tests/ExtendedPrinting.h"
#include "tools/ExactPowersOfTen.h"

namespace sepic {
namespace {

// Expected values were computed exactly with big integers and rationals.

struct ExtendedCase {
  int k;
  std::uint64_t significand;  // 64 bits, leading bit set
  int exponent;               // value = significand * 2^exponent
};

TEST(NearestExtendedPowerOfTen, MatchesExactlyRoundedValues) {
  // clang-format off
  const ExtendedCase cases[] = {
      {0, 0x8000000000000000, -63},
      {1, 0xa000000000000000, -60},
      {22, 0x878678326eac9000, 10},
      {27, 0xcecb8f27f4200f3a, 26},      // the last exact one
      {28, 0x813f3978f8940984, 30},      // first rounded: drops 0.25 ulp, down
      {29, 0xa18f07d736b90be5, 33},      // drops 0.3125 ulp, down
      {308, 0x8e679c2f5e44ff8f, 960},
      {4000, 0xd1ba8323fe558c61, 13224},
      {4931, 0xac23c22116cbf8a4, 16317},  // rounded up
      {4932, 0xd72cb2a95c7ef6cd, 16320},  // the largest, rounded up
      {-1, 0xcccccccccccccccd, -67},      // rounded up
      {-5, 0xa7c5ac471b478423, -80},      // rounded down
      {-291, 0x9faacf3df73609b1, -1030},
      {-300, 0xab70fe17c79ac6ca, -1060},
      {-400, 0x95fe7e07c91efafa, -1392},  // the smallest served
  };
  // clang-format on
  for (const ExtendedCase& c : cases) {
    const ExtendedBits expected{static_cast<std::uint16_t>(c.exponent + 63 + kExtendedExponentBias),
                                c.significand};
    EXPECT_EQ(NearestExtendedPowerOfTen(c.k).bits(), expected) << "k = " << c.k;
  }
}

TEST(NearestExtendedPowerOfTen, IsExactWhileFivePowerFitsTheSignificand) {
  // 10^k = 5^k * 2^k and 5^27 < 2^64.
  std::uint64_t fivePower = 1;
  for (int k = 0; k <= 27; ++k, fivePower *= 5) {
    ExtendedBits expected = Extended::FromInteger(fivePower).bits();
    expected.signExponent = static_cast<std::uint16_t>(expected.signExponent + k);
    EXPECT_EQ(NearestExtendedPowerOfTen(k).bits(), expected) << "k = " << k;
  }
}

TEST(NearestExtendedPowerOfTen, NeighboursDifferByAFactorOfTen) {
  // Catches a misplaced entry anywhere in the range: two values within half an ulp
  // (2^-64 relative) and one rounded division put the ratio within 2e-18 of 10.
  for (int k = kMinExtendedPowerOfTen; k < kMaxExtendedPowerOfTen; ++k) {
    const Extended error = NearestExtendedPowerOfTen(k + 1) / NearestExtendedPowerOfTen(k) - 10.0;
    EXPECT_TRUE(error < 2e-18 && error > -2e-18) << "k = " << k;
  }
}

// Every power served, from the committed tables, against the big-integer computation:
// fails when platform/numeric/PowersOfTenTables.cpp is stale (rebuild it with the
// update_powers_of_ten target) or a step's product rounds the wrong way.
TEST(PowersOfTenTables, AgreeWithTheExactComputation) {
  const ExactPowersOfTen exact = ComputeExactPowersOfTen();
  for (int k = kMinExtendedPowerOfTen; k <= kMaxExtendedPowerOfTen; ++k) {
    ASSERT_EQ(NearestExtendedPowerOfTen(k).bits(),
              exact.extended[static_cast<std::size_t>(k - kMinExtendedPowerOfTen)])
        << "k = " << k;
  }
  for (int k = kMinDoublePowerOfTen; k <= kMaxDoublePowerOfTen; ++k) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(SmallestDoubleNotBelowPowerOfTen(k)),
              exact.doubleCeilings[static_cast<std::size_t>(k - kMinDoublePowerOfTen)])
        << "k = " << k;
  }
}

TEST(SmallestDoubleNotBelowPowerOfTen, MatchesExactCeilings) {
  struct Case {
    int k;
    double expected;
  };
  const Case cases[] = {
      {-324, 0x0.0000000000001p-1022},  // below the smallest denormal: that denormal
      {-323, 0x0.0000000000003p-1022},  // the nearest double (2 units) is below 10^-323
      {-322, 0x0.0000000000015p-1022},
      {-310, 0x0.012688b70e62cp-1022},
      {-308, 0x0.730d67819e8d3p-1022},  // still denormal
      {-307, 0x1.1fa182c40c60ep-1020},  // normal; the nearest double is below
      {-5, 0x1.4f8b588e368f1p-17},      // the nearest double is above: it is the answer
      {-1, 0x1.999999999999ap-4},
      {0, 1.0},
      {22, 1e22},                   // the largest exact power
      {23, 0x1.52d02c7e14af7p+76},  // the nearest double 1e23 is below 10^23
      {308, 0x1.1ccf385ebc8a0p+1023},
      {309, std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) EXPECT_EQ(SmallestDoubleNotBelowPowerOfTen(c.k), c.expected) << "k = " << c.k;
}

}  // namespace
}  // namespace sepic
