// std::to_chars and std::from_chars for double as the console's JSON and option
// parsing use them. Natively this checks the table against the standard library; in
// the WebAssembly build, whose libc++ lacks them, it checks web/compat's stand-ins
// against the same table, written from the native library's output.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

struct Printed {
  double value;
  const char* text;
};

// Shortest round-trip digits, fixed or scientific, whichever is shorter (fixed on a
// tie); a fixed integer is printed exactly, not as its shortest digits padded.
constexpr Printed kPrinted[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {-697336818189303424.0, "-697336818189303424"},
    {1e21, "1e+21"},
    {1e22, "1e+22"},
    {1e23, "1e+23"},
    {123456789012345683968.0, "123456789012345683968"},
    {9007199254740992.0, "9007199254740992"},
    {1e15, "1e+15"},
    {1e17, "1e+17"},
    {0.1, "0.1"},
    {0.0001, "1e-04"},
    {0.001, "0.001"},
    {1e-05, "1e-05"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
    {2.3193490612733544e-05, "2.3193490612733544e-05"},
    {43.699999999999996, "43.699999999999996"},
    {250000.0, "250000"},
    {1.5e300, "1.5e+300"},
    {-1.25e-07, "-1.25e-07"},
    {100.0, "100"},
    {1e7, "1e+07"},
    {12345678.9, "12345678.9"},
    // Just above a power of two the gap below is half the gap above: the correctly
    // rounded 16 digits (...044) read back to another double, the digit above does.
    {0x1p-1017, "7.120236347223045e-307"},
    {-0x1p-1007, "-7.291122019556398e-304"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
    {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
};

TEST(CharConvTest, PrintsTheShortestRoundTripForm) {
  for (const Printed& c : kPrinted) {
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, c.value);
    ASSERT_EQ(result.ec, std::errc{}) << c.text;
    EXPECT_EQ(std::string(buffer, result.ptr), c.text);
  }
}

TEST(CharConvTest, PrintsAGivenNumberOfSignificantDigits) {
  const struct {
    double value;
    int precision;
    const char* text;
  } cases[] = {{6.731498208730957, 4, "6.731"}, {0.5, 4, "0.5"},   {123456.0, 4, "1.235e+05"},
               {-0.000012345, 3, "-1.23e-05"},  {100.0, 4, "100"}, {0.0, 4, "0"}};
  for (const auto& c : cases) {
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, c.value, std::chars_format::general, c.precision);
    ASSERT_EQ(result.ec, std::errc{}) << c.text;
    EXPECT_EQ(std::string(buffer, result.ptr), c.text);
  }
}

TEST(CharConvTest, PrintingIntoTooSmallABufferFails) {
  char buffer[4];
  EXPECT_EQ(std::to_chars(buffer, buffer + sizeof buffer, 12345.5).ec, std::errc::value_too_large);
  EXPECT_EQ(std::to_chars(buffer, buffer + 3, -std::numeric_limits<double>::infinity()).ec,
            std::errc::value_too_large);
}

struct Read {
  const char* text;
  int length;  // characters read
  std::errc error;
  double value;  // -7 when untouched
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr Read kRead[] = {
    {"12", 2, std::errc{}, 12},
    {"-1.5e3", 6, std::errc{}, -1500},
    {"+1", 0, std::errc::invalid_argument, -7},
    {" 1", 0, std::errc::invalid_argument, -7},
    {"0x10", 1, std::errc{}, 0},
    {"1e", 1, std::errc{}, 1},
    {"1e+", 1, std::errc{}, 1},
    {".5", 2, std::errc{}, 0.5},
    {"5.", 2, std::errc{}, 5},
    {".", 0, std::errc::invalid_argument, -7},
    {"-", 0, std::errc::invalid_argument, -7},
    {"inf", 3, std::errc{}, kInf},
    {"-Infinity", 9, std::errc{}, -kInf},
    {"1e400", 5, std::errc::result_out_of_range, -7},
    {"1e-400", 6, std::errc::result_out_of_range, -7},
    {"4.9e-324", 8, std::errc{}, std::numeric_limits<double>::denorm_min()},
    {"12abc", 2, std::errc{}, 12},
    {"1,5", 1, std::errc{}, 1},
};

TEST(CharConvTest, ReadsTheGeneralFormOnly) {
  for (const Read& c : kRead) {
    double value = -7;
    const std::from_chars_result result = std::from_chars(c.text, c.text + std::strlen(c.text), value);
    EXPECT_EQ(result.ptr - c.text, c.length) << c.text;
    EXPECT_EQ(result.ec, c.error) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  for (const char* nan : {"nan", "nan(abc)", "-NaN"}) {
    double value = 0;
    const std::from_chars_result result = std::from_chars(nan, nan + std::strlen(nan), value);
    EXPECT_EQ(result.ptr, nan + std::strlen(nan)) << nan;
    EXPECT_TRUE(std::isnan(value)) << nan;
  }
}

}  // namespace
