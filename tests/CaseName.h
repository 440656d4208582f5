#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace sepic {

// Names a parameterised case after its `what` text ("Vin_min 0" -> "Vin_min_0",
// "inf+-inf" -> "inf_plus_minus_inf"), so test lists read as the table does.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::string name;
    for (const char c : std::string(info.param.what)) {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        name += c;
      } else {
        name += c == '+' ? "_plus_" : c == '-' ? "_minus_" : c == '*' ? "_times_" : c == '/' ? "_over_" : "_";
      }
    }
    return name;
  }
};

}  // namespace sepic
