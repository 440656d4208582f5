#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignInputs.h"
#include "design/ParseNumber.h"

namespace sepic {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestDenormal = std::numeric_limits<double>::denorm_min();

struct Case {
  std::string text;
  double expected;
};

// Bit patterns, so that -0 differs from +0 and every last bit counts.
void ExpectParses(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const double parsed = ParseNumber(c.text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed), std::bit_cast<std::uint64_t>(c.expected))
        << '"' << c.text << "\" gave " << parsed << ", expected " << c.expected;
  }
}

TEST(ParseNumber, ReadsTheWindowDefaultsAsTheirNearestDoubles) {
  const double nearest[kInputCount] = {12, 12.5, 13, 25, 0.01, 5, 0.05, 0.05, 0.01, 0.01, 0.4, 5, 250000};
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const std::string text = kInputFields[i].defaultText;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ParseNumber(text)), std::bit_cast<std::uint64_t>(nearest[i]))
        << text;
  }
}

TEST(ParseNumber, ReadsTheFirstCommaAsThePoint) {
  ExpectParses({
      {"12,5", 12.5},
      {"12.5", 12.5},
      {",5", 0.5},
      {"1,5,3", 1.5},  // the second comma ends the number
      {"1.5,3", 1.5},  // the comma becomes a second point, which ends the number
      {"+,5", 0.5},
      {"1,,5", 1},
      {"1.,5", 1},
      {",,5", 0},
      {"5e,3", 5},
      {"1,5e1", 15},
  });
}

TEST(ParseNumber, SkipsLeadingWhiteSpaceAndIgnoresWhatFollows) {
  ExpectParses({
      {"  7", 7},
      {"\t\n\v\f\r7", 7},
      {"7 ", 7},
      {"7V", 7},
      {"+7", 7},
      {"12 V", 12},
      {"1.2.3", 1.2},
      {"1 000", 1},
      {"0x10", 0},
      {std::string{'7', '\0', '5'}, 7},
      {std::string{'\xA0', '7'}, 0},  // bytes above 127 are never white space
  });
}

TEST(ParseNumber, ReadsSignsPointsAndExponents) {
  ExpectParses({
      {"-0.5", -0.5},
      {"1e-3", 0.001},
      {"1E-3", 0.001},
      {".001", 0.001},
      {"5.", 5},
      {"2.5e6", 2500000},
      {"2.5e+6", 2500000},
      {"5e", 5},
      {"5e+", 5},
      {"5e-", 5},
      {"5ex", 5},
      {"0005", 5},
      {"-0", -0.0},
      {"0e5", 0},
      {"-0.0e-7", -0.0},
  });
}

TEST(ParseNumber, GivesZeroWithoutANumber) {
  ExpectParses({
      {"", 0},
      {" ", 0},
      {"abc", 0},
      {".", 0},
      {"+", 0},
      {"e5", 0},
      {".e5", 0},
      {"INF", 0},  // no explicit sign
      {"NAN", 0},
      {"+inf", 0},  // small letters
      {"+Inf", 0},
      {"+IN", 0},
      {"+ INF", 0},
      {"-", -0.0},
      {"- 5", -0.0},  // no digit directly after the sign
      {"-inf", -0.0},
      {"-x", -0.0},
      {"--5", -0.0},
  });
}

TEST(ParseNumber, ReadsSignedInfinityAndNan) {
  ExpectParses({
      {"+INF", kInf},
      {"-INF", -kInf},
      {"+INFINITY", kInf},
      {" -INFx", -kInf},
  });
  const double positive = ParseNumber("+NAN");
  const double negative = ParseNumber("-NAN(1)");
  EXPECT_TRUE(std::isnan(positive));
  EXPECT_FALSE(std::signbit(positive));
  EXPECT_TRUE(std::isnan(negative));
  EXPECT_TRUE(std::signbit(negative));
}

TEST(ParseNumber, SaturatesOutsideTheDoubleRange) {
  ExpectParses({
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"-1e-400", -0.0},
      {"1e308", 1e308},
      {"1.8e308", kInf},                         // above 2^1024
      {"1.797693134862315807e308", kLargest},    // the nearest double would be this too
      {"1.79769313486231581e308", kLargest},     // nearest would round up to infinity
      {"-1.797693134862315907e308", -kLargest},  // just below 2^1024
      {"1.797693134862315908e308", kInf},        // just above 2^1024
      // 2^1024 written out: its first 19 digits fall below 2^1024.
      {"17976931348623159077293051907890247336179769789423065727343008115773267580550096313270847732240753602"
       "11201138798713933576587897688144166224928474306394741243777678934248654852763022196012460941194530829"
       "52085005768838150682342462881473913110540827237163350510684586298239947245938479716304835356329624224"
       "137216",
       kLargest},
  });
}

TEST(ParseNumber, ReadsDenormalsAndDropsWhatIsBelowTheSmallest) {
  ExpectParses({
      {"5e-324", kSmallestDenormal},
      {"4.9406564584124655e-324", kSmallestDenormal},
      {"4.9406564584124654e-324", 0},  // a hair below 2^-1074
      {"3e-324", 0},                   // the nearest double would be the smallest denormal
      {"-3e-324", -0.0},
      {"1e-310", 0x0.012688b70e62bp-1022},
      {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},  // the largest denormal
      {"2.2250738585072014e-308", 0x1p-1022},                // the smallest normal
  });
}

TEST(ParseNumber, HonoursTheEdgesOfTheExtendedRange) {
  ExpectParses({
      {"1e4932", kInf},  // 10^4932 is still inside the extended range
      {"11e4931", kInf},
      {"9999999999999999999e4913", kInf},
      {"1189731495357231765e4914", kInf},  // a hair below the largest extended value
      {"-1e4932", -kInf},
      {"1e5000", kInf},  // a written exponent above 4932 is infinity at once
      {"-1e5000", -kInf},
      {"0e5000", kInf},  // even with no significant digit
      {"1e99999999999999999999", kInf},
      {"1e18446744073709551616", kInf},  // 2^64: must not wrap round to 0
      {"1e-4933", 0},                    // a written exponent below -4932 is zero at once
      {"-1e-4933", -0.0},
      {"1e-99999999999999999999", 0},
      {"1e-4932", 0},
      {"-1e-4932", -0.0},
  });
}

TEST(ParseNumber, GivesPlainZeroWhenTheExtendedRangeOverflows) {
  ExpectParses({
      {"2e4932", 0},
      {"99e4931", 0},
      {"-2e4932", 0},                   // the caught fault gives +0, whatever the sign
      {"12e4931", 0},                   // 1.2e4932 is just beyond the largest extended value
      {"1189731495357231766e4914", 0},  // rounds beyond the largest extended value
      {"0.1e-4932", 0},                 // 10^4933 itself is out of range
  });
}

TEST(ParseNumber, ConvertsNormallyAfterAFault) {
  EXPECT_EQ(ParseNumber("2e4932"), 0.0);
  EXPECT_EQ(ParseNumber("12.5"), 12.5);
  EXPECT_EQ(ParseNumber("99e4931"), 0.0);
  EXPECT_EQ(ParseNumber("1e4932"), kInf);
}

TEST(ParseNumber, KeepsNineteenSignificantDigitsAndTruncatesTheRest) {
  ExpectParses({
      // 2^63 + 2^10 is halfway between two doubles; the dropped ".5" does not break the
      // tie, so it goes to even (a correctly rounding reader gives 2^63 + 2^11).
      {"9223372036854776832.5", 0x1p63},
      {"9223372036854776833", 0x1.0000000000001p63},  // the 19th digit still counts
      {"12345678901234567890123456789012345678901234567890", 0x1.0e4fec6d355f0p+163},
      {"0.00000000000000000000000000000000000000000000000001", 1e-50},
      {"000000000000000000000000000000000000000000000000012.5", 12.5},
      {"12.50000000000000000000000000000000000000000000000000", 12.5},
  });
}

TEST(ParseNumber, RoundsTwiceThroughExtended) {
  // The quotient is first rounded to 64 bits, then to a double; a correctly rounding
  // reader gives one unit more in the last place for both.
  ExpectParses({
      {"3484324.428602", 0x1.a955236dc6e2ap+21},
      {"0.28385825734414874", 0x1.22abbd2ff87eap-2},
  });
}

TEST(ParseNumber, ReadsTextsOfThousandsOfDigits) {
  const std::string zeros(3000, '0');
  ExpectParses({
      {"1" + zeros, kInf},      // 10^3000
      {"0." + zeros + "1", 0},  // 10^-3001
      {"-0." + zeros + "1", -0.0},
      {zeros + "7.5", 7.5},
      {"7." + zeros + "9", 7},
      {"1" + zeros + zeros, 0},             // 10^6000 leaves the extended range
      {"-0." + zeros + zeros + "0", -0.0},  // no significant digit: nothing to scale
      {"1" + zeros + "e-3000", 1},
      {"0." + zeros + "1e3001", 1},
  });
}

TEST(ParseNumber, ReadsOnlyInsideTheGivenText) {
  // Exactly sized heap blocks with no terminator: an overread shows under the sanitizer.
  const std::string texts[] = {"12.5", "1e5", "+IN", "-", "1,", "7e+"};
  const double expected[] = {12.5, 1e5, 0, -0.0, 1, 7};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    const auto block = std::make_unique<char[]>(texts[i].size());
    std::memcpy(block.get(), texts[i].data(), texts[i].size());
    const double parsed = ParseNumber(std::string_view(block.get(), texts[i].size()));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed), std::bit_cast<std::uint64_t>(expected[i])) << texts[i];
  }
  EXPECT_EQ(ParseNumber(std::string_view("1e57", 3)), 1e5);
  EXPECT_EQ(ParseNumber(std::string_view("12.55", 4)), 12.5);
}

}  // namespace
}  // namespace sepic
