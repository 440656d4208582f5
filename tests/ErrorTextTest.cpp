#include "platform/text/ErrorText.h"

#include <gtest/gtest.h>

namespace sepic {
namespace {

TEST(ErrorText, AppendsAFullStopAboveTheFullStopsCode) {
  const struct {
    const char* message;
    const char* shown;
  } rows[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"code 7", "code 7."},
      {"Done.", "Done."},
      {"Stop!", "Stop!"},
      {"(see log)", "(see log)"},
      {"a,", "a,"},
      {"a/", "a/."},
      {"a ", "a "},
      {"ошибка", "ошибка."},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(ErrorText(row.message), row.shown) << row.message;
}

}  // namespace
}  // namespace sepic
