#include "report/JsonOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "design/ComputeDesign.h"

namespace sepic {
namespace {

using Json = nlohmann::ordered_json;

// A JSON member back as the double it stands for.
double Number(const Json& value) {
  if (value.is_number()) return value.get<double>();
  const std::string text = value.get<std::string>();
  if (text == "INF") return std::numeric_limits<double>::infinity();
  if (text == "-INF") return -std::numeric_limits<double>::infinity();
  EXPECT_EQ(text, "NAN");
  return std::numeric_limits<double>::quiet_NaN();
}

bool SameBits(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || (std::signbit(a) == std::signbit(b) && a == b);
}

TEST(DesignJson, EveryMemberReadsBackToTheSameDoubleInFieldOrder) {
  const double inf = std::numeric_limits<double>::infinity();
  const DesignInputs defaults = ParseInputs(DefaultFieldTexts());
  DesignInputs odd = defaults;
  odd.dVout = -inf;  // Cout and Cin become -0
  odd.Rcp = std::numeric_limits<double>::quiet_NaN();
  odd.F = 4.9406564584124654e-324;
  for (const DesignInputs& inputs : {defaults, odd}) {
    // The odd design is no design (its NaN breaks the feasibility rule): its figures
    // as computed are what exercise every kind of number here.
    const DesignResults results = ComputeDesignFigures(inputs);
    const Json json = Json::parse(DesignJson(inputs, results));

    ASSERT_EQ(json.size(), 2u);
    ASSERT_EQ(json.begin().key(), "inputs");
    std::size_t i = 0;
    for (const auto& [name, value] : json["inputs"].items()) {
      EXPECT_EQ(name, kInputFields[i].name);
      EXPECT_TRUE(SameBits(Number(value), inputs.*kInputFields[i].member)) << name;
      ++i;
    }
    EXPECT_EQ(i, kInputCount);
    i = 0;
    for (const auto& [name, value] : json["results"].items()) {
      EXPECT_EQ(name, kResultFields[i].name);
      EXPECT_TRUE(SameBits(Number(value), results.*kResultFields[i].member)) << name;
      ++i;
    }
    EXPECT_EQ(i, kResultCount);
  }
}

TEST(FaultJson, NamesMessageKindAndPlace) {
  const Json json = Json::parse(FaultJson(FloatingPointFault(FaultKind::Invalid, "IL2sat")));
  EXPECT_EQ(json.dump(), R"({"error":"Invalid floating point operation","fault":"invalid","at":"IL2sat"})");
}

}  // namespace
}  // namespace sepic
