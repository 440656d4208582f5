#include "report/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <string>

namespace sepic {
namespace {

// Each class of refused character at its edges, and the usual separators (including
// ones Windows-1251 lacks, which are only shown as "?") accepted.
TEST(DecimalSeparatorTest, RefusesWhatWouldSplitOrChangeANumber) {
  const struct {
    char16_t separator;
    const char* problem;
  } rows[] = {
      {u'0', "a digit"},   {u'9', "a digit"},   {u'+', "a sign"},
      {u'-', "a sign"},    {u'E', "the exponent letter E"},
      {u'e', "the exponent letter E"},          {u' ', "a space"},
      {u'\0', "a control character"},           {u'\n', "a control character"},
      {u'\r', "a control character"},           {0x1F, "a control character"},
      {0x7F, "a control character"},            {0x9F, "a control character"},
      {u'.', ""},          {u',', ""},          {u'/', ""},
      {u':', ""},          {0xA0, ""},          {u'\u066B', ""},
      {u'\u00B7', ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(DecimalSeparatorProblem(row.separator), row.problem) << "U+" << std::hex << int{row.separator};
  }
}

}  // namespace
}  // namespace sepic
