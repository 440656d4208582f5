/*
 * Tables of inputs, places and expected doubles pin down how RoundToPlaces rounds: it scales by a
 * power of ten, adds 0.5, takes the floor and scales back. Finite, infinite and NaN rows go
 * through ExpectRounded, which compares bit patterns, while inputs too large to scale go through
 * ExpectOverflow, which wants a fault instead of a value. Some results also pass through
 * FormatGeneral, to check the text a reader would see.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/numeric/FloatingPointFault.h"
#include "report/FormatGeneral.h"
#include "report/RoundToPlaces.h"
#include "tests/ExpectFault.h"

namespace sepic {
namespace {

struct RoundCase {
  double x;
  int places;
  double rounded;
};

// Hexadecimal floating-point output is exact, so neighbouring doubles that look alike in short
// decimal stay distinct in a failure message.
std::string Hex(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%a", x);
  return buffer;
}

// Compares bit for bit, so -0 and +0 differ and 0.01 means the double nearest 0.01.
void ExpectRounded(std::initializer_list<RoundCase> cases) {
  for (const RoundCase& c : cases) {
    const double rounded = RoundToPlaces(c.x, c.places);
    // Comparing bits also lets a NaN match itself, which == would never do.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(c.rounded))
        << "RoundToPlaces(" << Hex(c.x) << ", " << c.places << ") = " << Hex(rounded) << ", want "
        << Hex(c.rounded);
  }
}

TEST(RoundToPlacesTest, DocumentedExamplesWithTheirTexts) {
  // Ties go towards positive infinity: 2.5 + 0.5 has floor 3, but -2.5 + 0.5 has floor -2. The
  // double nearest 1.005 lies just below it, so its scaled sum stays under 101 and gives 1.
  const struct {
    double x;
    int places;
    double rounded;
    const char16_t* text;
  } cases[] = {
      {2.3456, 2, 2.35, u"2.35"},
      {0.125, 2, 0.13, u"0.13"},
      {1.005, 2, 1, u"1"},
      {-0.004, 2, 0, u"0"},
      {-0.006, 2, -0.01, u"-0.01"},
      {2.5, 0, 3, u"3"},
      {-2.5, 0, -2, u"-2"},
      {3183.1145016289106, 0, 3183, u"3183"},
      {0.23193490612733544, 4, 0.2319, u"0.2319"},
      {0.00005, 4, 0.0001, u"0.0001"},
      {0.000049, 4, 0, u"0"},
  };
  for (const auto& c : cases) {
    ExpectRounded({{c.x, c.places, c.rounded}});
    EXPECT_EQ(FormatGeneral(RoundToPlaces(c.x, c.places), u'.'), c.text) << "x = " << Hex(c.x);
  }
}

TEST(RoundToPlacesTest, NeverGivesNegativeZero) {
  ExpectRounded({
      {-0.0, 0, 0.0},
      {-0.0, 2, 0.0},
      {-0.0, 4, 0.0},
      {-0.5, 0, 0.0},  // -0.5 + 0.5 cancels to +0
      {-0.005 + 0.0005, 2, 0.0},
      {-1e-300, 2, 0.0},
      {-0.00004, 4, 0.0},
      {-std::numeric_limits<double>::denorm_min(), 4, 0.0},
  });
}

// x * 10^n + 0.5 is formed in extended precision: the double -0.005 lies a little
// below -0.005, and that shows in the extended product though not in a double one.
TEST(RoundToPlacesTest, SumIsFormedInExtendedPrecision) {
  // For -0.005 the sum is slightly negative, so its floor is -1 and the result -0.01; a product
  // rounded to -0.5 would give 0.
  ExpectRounded({
      {-0.005, 2, -0.01},
      {-0.00005, 4, -0.0001},
      {0.49999999999999994, 0, 1},  // 1 - 2^-54 rounds to 1 when stored
      {53354933445945.92, 2, 53354933445945.93},
      {686392730774.857, 4, 686392730774.857},
  });
}

// The floor is multiplied by the extended constant nearest 0.01 (or 0.0001), not by
// the double 0.01, which would give 629573.8200000001.
TEST(RoundToPlacesTest, ScalesBackWithTheExtendedConstant) {
  // In the first row the floor is 62957382.
  ExpectRounded({
      {629573.825, 2, 629573.82},
      {96596076.07499999, 2, 96596076.07},
      {8111.724999999999, 2, 8111.73},
      {0.03704999999999999, 4, 0.037},
  });
}

TEST(RoundToPlacesTest, NonFiniteValuesPassThroughUnchanged) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The sign is set explicitly so that the bit comparison also shows it survives.
  const double negativeNan = std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0);
  for (int places : {0, 2, 4}) {
    ExpectRounded({{kInf, places, kInf}, {-kInf, places, -kInf}, {negativeNan, places, negativeNan}});
  }
}

void ExpectOverflow(double x, int places) {
  EXPECT_FAULT_AT(RoundToPlaces(x, places), FaultKind::Overflow, "") << Hex(x) << ", " << places;
}

TEST(RoundToPlacesTest, OverflowsWhenTheScaledSumLeavesTheDoubleRange) {
  // 1e307 * 100 is 1e309, beyond the largest double, about 1.8e308.
  ExpectOverflow(1e307, 2);
  ExpectOverflow(-1e307, 2);
  ExpectOverflow(1e305, 4);
  ExpectOverflow(std::numeric_limits<double>::max(), 4);
  // The last doubles that still fit, and the first that don't.
  ExpectRounded({{1.7976931348623156e+306, 2, 1.7976931348623156e+306},
                 {-1.7976931348623156e+306, 2, -1.7976931348623156e+306},
                 {1.7976931348623158e+304, 4, 1.7976931348623158e+304}});
  ExpectOverflow(1.797693134862316e+306, 2);
  ExpectOverflow(-1.797693134862316e+306, 2);
  ExpectOverflow(1.797693134862316e+304, 4);
}

TEST(RoundToPlacesTest, LargeValuesThatFitKeepTheirText) {
  constexpr double kMax = std::numeric_limits<double>::max();
  // At 0 places nothing is scaled up, and adding 0.5 is far too small to change the largest
  // double.
  ExpectRounded({{kMax, 0, kMax}, {-kMax, 0, -kMax}});
  EXPECT_EQ(FormatGeneral(RoundToPlaces(1e300, 2), u'.'), u"1E300");
}

}  // namespace
}  // namespace sepic
