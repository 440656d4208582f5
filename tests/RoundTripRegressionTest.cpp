// Inputs on which the fuzz targets (fuzz/) stopped, kept so that the behaviour they
// showed stays as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "design/ParseNumber.h"
#include "platform/text/Cp1251.h"
#include "report/FormatGeneral.h"

namespace sepic {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A number's text is read back as what it says, except at the very top of the range:
// the four largest doubles round at 15 digits up to 1.79769313486232E308, which lies
// above 2^1024 and so reads back as an infinity. The next double down rounds the other
// way and goes round unchanged. (FormatGeneralFuzz stopped on the largest double;
// ParseNumberFuzz allows exactly these texts to read back as infinities.)
TEST(RoundTripRegression, OnlyTheLargestDoublesReadBackAsInfinity) {
  struct Row {
    double x;
    const char16_t* text;
    double readBack;  // NaN: reads back as a double with the same text
  } rows[] = {
      {0x1.fffffffffffffp+1023, u"1.79769313486232E308", kInf},
      {0x1.ffffffffffffcp+1023, u"1.79769313486232E308", kInf},
      {-0x1.fffffffffffffp+1023, u"-1.79769313486232E308", -kInf},
      {0x1.ffffffffffffbp+1023, u"1.79769313486231E308", std::nan("")},
  };
  for (const Row& row : rows) {
    const std::u16string text = FormatGeneral(row.x, u'.');
    EXPECT_EQ(text, row.text) << row.x;
    const double back = ParseNumber(Utf16ToCp1251(text));
    if (std::isnan(row.readBack)) {
      EXPECT_EQ(FormatGeneral(back, u'.'), text) << row.x;
    } else {
      EXPECT_EQ(back, row.readBack) << row.x;
    }
  }
}

}  // namespace
}  // namespace sepic
