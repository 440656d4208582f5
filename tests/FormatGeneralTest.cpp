#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "report/FormatGeneral.h"

namespace sepic {
namespace {

struct FormatCase {
  double x;
  const char16_t* text;
};

class FormatGeneralTest : public ::testing::Test {
 protected:
  static void ExpectAll(std::initializer_list<FormatCase> cases, char16_t separator = u'.') {
    for (const FormatCase& c : cases) {
      EXPECT_EQ(FormatGeneral(c.x, separator), c.text) << "x = " << Hex(c.x);
    }
  }

  static std::string Hex(double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", x);
    return buffer;
  }
};

TEST_F(FormatGeneralTest, DocumentedExamples) {
  ExpectAll({
      {0.0, u"0"},
      {-0.0, u"0"},
      {12.5, u"12.5"},
      {250000, u"250000"},
      {0.01, u"0.01"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-5"},
      {0.0000015, u"1.5E-6"},
      {0.0000999, u"9.99E-5"},
      {999999999999999, u"999999999999999"},
      {999999999999999.9, u"1E15"},
      {1e15, u"1E15"},
      {1234567890123456, u"1.23456789012346E15"},
      {123456789012345.6, u"123456789012346"},
      {1.0 / 3, u"0.333333333333333"},
      {2.0 / 3, u"0.666666666666667"},
      {0.1 + 0.2, u"0.3"},
      {0.9999999999999999, u"1"},
      {-0.5, u"-0.5"},
      {-0.00000025, u"-2.5E-7"},
      {1e100, u"1E100"},
      {4.9406564584124654e-324, u"4.94065645841247E-324"},
  });
}

TEST_F(FormatGeneralTest, SpecialValues) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ASSERT_TRUE(std::signbit(std::copysign(nan, -1.0)));
  ExpectAll({
      {kInf, u"INF"},
      {-kInf, u"-INF"},
      {nan, u"NAN"},
      {std::copysign(nan, -1.0), u"NAN"},
  });
}

TEST_F(FormatGeneralTest, NotationSwitchesAtTheFixedRangeEnds) {
  ExpectAll({
      {0.001, u"0.001"},
      {0.00012345678901234567, u"0.000123456789012346"},
      {-0.0001, u"-0.0001"},
      {1e-10, u"1E-10"},
      {1e-100, u"1E-100"},
      {1e20, u"1E20"},
      {-1e20, u"-1E20"},
      {1e16, u"1E16"},
      {123456789012345678.0, u"1.23456789012346E17"},
      {100, u"100"},
      {123.456, u"123.456"},
      {9.87654321e-10, u"9.87654321E-10"},
      {-1.23456789012345e-300, u"-1.23456789012345E-300"},  // the longest text: 22 characters
  });
}

TEST_F(FormatGeneralTest, EndsOfTheDoubleRange) {
  ExpectAll({
      {std::numeric_limits<double>::max(), u"1.79769313486232E308"},
      {-std::numeric_limits<double>::max(), u"-1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
      {2 * std::numeric_limits<double>::denorm_min(), u"9.88131291682493E-324"},
      {std::numeric_limits<double>::min(), u"2.2250738585072E-308"},
      {std::nextafter(std::numeric_limits<double>::min(), 0.0), u"2.2250738585072E-308"},
      {1e-320, u"9.99988867182683E-321"},
  });
}

// The decimal exponent comes from exact comparisons with powers of ten: the double
// written 1e23 lies below 10^23, and the largest doubles below a power whose 16th
// digit is under 5 keep fifteen nines.
TEST_F(FormatGeneralTest, ValuesAroundPowersOfTen) {
  ExpectAll({
      {std::nextafter(1e23, 0.0), u"1E23"},
      {1e23, u"1E23"},
      {std::nextafter(1e23, 1e300), u"1E23"},
      {9.999999999999994e+22, u"9.99999999999999E22"},
      {9.999999999999996e+22, u"1E23"},
      {1e22, u"1E22"},
      {std::nextafter(1e22, 1e300), u"1E22"},
      {9999999999999994.0, u"9.99999999999999E15"},
      {9999999999999996.0, u"1E16"},
      {999999999999999.4, u"999999999999999"},
      {999999999999999.5, u"1E15"},
      {99999.99999999994, u"99999.9999999999"},
      {99999.99999999996, u"100000"},
      {9.999999999999995, u"9.99999999999999"},
      {9.999999999999996, u"10"},
      {0.9999999999999994, u"0.999999999999999"},
      {0.9999999999999996, u"1"},
      {9.999999999999994e-05, u"9.99999999999999E-5"},
      {9.999999999999995e-05, u"0.0001"},  // the carry moves it into fixed notation
      {9.999999999999994e-06, u"9.99999999999999E-6"},
      {9.999999999999996e-06, u"1E-5"},
      {9.999999999999994e-301, u"9.99999999999999E-301"},
      {9.999999999999995e-301, u"1E-300"},
      {9.999999999999994e+307, u"9.99999999999999E307"},
      {9.999999999999996e+307, u"1E308"},
      {1e308, u"1E308"},
  });
}

// Rounding to fifteen digits looks at the 18-digit expansion only, so an exact tail of
// 4999... that the expansion turns into 500 rounds up.
TEST_F(FormatGeneralTest, FifteenDigitsRoundHalfUpOnTheEighteenDigitExpansion) {
  ExpectAll({
      {22376876.96557175, u"22376876.9655718"},         // 22376876.965571749955...
      {301268345167.9245, u"301268345167.925"},         // 301268345167.92449951171875
      {0.01648093681372945, u"0.0164809368137295"},     // 0.016480936813729449991...
      {4.761108275216035e-07, u"4.76110827521604E-7"},  // 4.7611082752160349965...e-7
      {1.071380024381815e+21, u"1.07138002438182E21"},  // 1.0713800243818149969920e21
  });
}

// The expansion is one product rounded to extended precision, then to an integer with
// ties to even: 6.510872569989135 is 6.51087256998913499947..., whose product with
// 10^17 rounds to ...499.5 in extended and then to the even ...500.
TEST_F(FormatGeneralTest, ExpansionIsRoundedInExtendedPrecision) {
  ExpectAll({
      {6.510872569989135, u"6.51087256998914"},
      {8.538244538715075e-07, u"8.53824453871508E-7"},
      {1.245864440110215e-15, u"1.24586444011022E-15"},
  });
}

TEST_F(FormatGeneralTest, UsesTheGivenSeparator) {
  ExpectAll(
      {
          {12.5, u"12,5"},
          {0.0000015, u"1,5E-6"},
          {250000, u"250000"},
          {1e-5, u"1E-5"},
          {-0.0001, u"-0,0001"},
          {1234567890123456, u"1,23456789012346E15"},
      },
      u',');
  ExpectAll({{12.5, u"12\u066B5"}}, u'\u066B');
}

// The digits of "%.15G" agree with the rule above wherever the exact tail after the
// fifteenth digit is not within a hair of one half; only the exponent is written
// differently ("E+20", "E-05").
std::u16string FromPrintf(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15G", x);
  std::u16string text;
  for (const char* p = buffer; *p != '\0'; ++p) {
    if (*p == 'E') {
      text += u'E';
      ++p;
      if (*p == '-') text += u'-';
      ++p;
      while (*p == '0' && p[1] != '\0') ++p;
      for (; *p != '\0'; ++p) text += static_cast<char16_t>(*p);
      break;
    }
    text += static_cast<char16_t>(*p);
  }
  return text;
}

// Whether the exact digits 16 to 21 are within 1000 of 500000: there the expansion's
// own rounding may decide differently from the exact value.
bool NearHalf(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.40e", std::fabs(x));  // exact digits (glibc)
  // "d.ddd...": digit k (1-based) sits at index k for k >= 2.
  long tail = 0;
  for (int k = 16; k <= 21; ++k) tail = tail * 10 + (buffer[k] - '0');
  return tail >= 499000 && tail <= 501000;
}

TEST_F(FormatGeneralTest, AgreesWithPrintfAwayFromHalves) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> reportExponent(-8, 17);
  int compared = 0;
  for (int i = 0; i < 200000; ++i) {
    double x;
    if (i % 2 == 0) {
      const std::uint64_t bits = random();
      std::memcpy(&x, &bits, sizeof x);
      if (!std::isfinite(x) || x == 0) continue;
    } else {
      x = mantissa(random) * std::pow(10.0, reportExponent(random));
    }
    if (NearHalf(x)) continue;
    ++compared;
    ASSERT_EQ(FormatGeneral(x, u'.'), FromPrintf(x)) << "x = " << Hex(x);
  }
  EXPECT_GT(compared, 190000);
}

}  // namespace
}  // namespace sepic
