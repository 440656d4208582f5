// ShortestTextCache writes std::to_chars's text whether it converts or copies: doubles
// seen again, doubles that share a slot and push each other out, the longest text,
// both zeros.
#include "report/ShortestTextCache.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace sepic {
namespace {

std::string Plain(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Cached(ShortestTextCache& texts, double value) {
  char text[ShortestTextCache::kTextSize];
  return std::string(text, texts.Write(text, value));
}

TEST(ShortestTextCache, WritesTheConversionsTextConvertedOrCopied) {
  ShortestTextCache texts;
  const double edges[] = {0.0,
                          -0.0,
                          1.0,
                          0.1,
                          -std::numeric_limits<double>::min(),  // the longest text
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::max(),
                          1e21,
                          123456789012345683968.0};
  for (int pass = 0; pass < 2; ++pass) {
    for (const double value : edges) EXPECT_EQ(Cached(texts, value), Plain(value)) << Plain(value);
  }
}

TEST(ShortestTextCache, DoublesThatShareASlotReplaceEachOther) {
  ShortestTextCache texts;
  std::mt19937_64 random(7);
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i)
    values.push_back(std::bit_cast<double>(random() & ~(std::uint64_t{1} << 62)));
  // Far more doubles than slots, each written three times at growing distances.
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (const std::size_t back : {std::size_t{0}, std::size_t{10}, std::size_t{20000}}) {
      if (back > i) continue;
      const double value = values[i - back];
      ASSERT_EQ(Cached(texts, value), Plain(value)) << i;
    }
  }
}

}  // namespace
}  // namespace sepic
