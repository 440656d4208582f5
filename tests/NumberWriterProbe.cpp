// Prints how std::to_chars writes a fixed set of doubles, one line per value, so that
// two builds' number writers can be compared byte for byte (tests/web/number-writer-match.mjs
// runs the native build's and the WebAssembly build's under node and requires the
// same lines). The values: zeros, infinities, NaNs of both signs, the smallest
// denormals and the largest doubles, every power of two with its neighbours, the
// decade edges 1e-324..1e308 with theirs, and pseudo-random bit patterns.
// Each line: the value's bits in hex, the shortest round-trip text, then the
// %g-style texts at 1..17 significant digits, separated by spaces.
//   Ex: "3ff0000000000000 1 1 1 ... 1"
//       "7ff8000000000000 nan nan nan ... nan"
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

// Appends `value` and its two neighbours (toward zero and away from it).
void AddWithNeighbours(std::vector<double>& values, double value) {
  values.push_back(value);
  values.push_back(std::nextafter(value, 0.0));
  values.push_back(std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL));
}

std::vector<double> ProbedValues(int randomCount) {
  std::vector<double> values;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double v :
       {0.0, -0.0, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::signaling_NaN(),
        std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(), 1e300, 1e308, 4.9e-324, 1e-323, -697336818189303424.0}) {
    values.push_back(v);
  }
  // Every power of two, where the gap below a double is half the gap above it.
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    const double power = std::ldexp(1.0, exponent);
    AddWithNeighbours(values, power);
    AddWithNeighbours(values, -power);
  }
  for (int decade = -323; decade <= 308; ++decade) {
    AddWithNeighbours(values, std::strtod(("1e" + std::to_string(decade)).c_str(), nullptr));
  }
  // A fixed sequence (xorshift64), the same on every build.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (int i = 0; i < randomCount; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    values.push_back(std::bit_cast<double>(state));
  }
  return values;
}

}  // namespace

int main() {
  constexpr int kRandomCount = 20000;
  std::string line;
  for (const double value : ProbedValues(kRandomCount)) {
    char text[512];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    line = text;
    line += ' ';
    line.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    for (int precision = 1; precision <= 17; ++precision) {
      line += ' ';
      line.append(text,
                  std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision).ptr);
    }
    line += '\n';
    std::fputs(line.c_str(), stdout);
  }
  return 0;
}
