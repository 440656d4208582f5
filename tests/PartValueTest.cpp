#include "design/analysis/PartValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sepic {
namespace {

constexpr std::size_t kL1 = 0;
constexpr std::size_t kCout = 3;
constexpr std::size_t kESR = 5;

// A 1 followed by zeros, `count` digits in all.
std::string Digits(std::size_t count) {
  std::string digits(count, '0');
  digits.front() = '1';
  return digits;
}

// The texts the console's options and the page's part boxes take or refuse alike.
TEST(PartValue, ReadsAPlainNumberAndRefusesTheRestInTheSameWords) {
  const struct {
    const char* what;
    std::size_t part;
    std::string text;
    double value;  // when taken
    PartProblem problem;
  } rows[] = {
      {"a plain number", kL1, "2.2e-5", 2.2e-5, PartProblem::None},
      {"a leading + as the fields take it", kL1, "+2.2E-5", 2.2e-5, PartProblem::None},
      {"digits around a point", kCout, ".5", 0.5, PartProblem::None},
      {"a point after digits", kCout, "5.", 5, PartProblem::None},
      {"zero where the part allows it", kESR, "0", 0, PartProblem::None},
      {"a signed zero is zero", kESR, "-0", 0, PartProblem::None},
      {"too small for a double reads as 0", kESR, "1e-400", 0, PartProblem::None},
      {"a thousand-digit fraction below every double is 0", kESR, "0." + std::string(4933, '0') + "1", 0,
       PartProblem::None},
      {"400 digits are too large", kL1, Digits(400), 0, PartProblem::Infinite},
      {"4933 digits are as large, not 0", kL1, Digits(4933), 0, PartProblem::Infinite},
      {"an exponent beyond any double", kCout, "1e400", 0, PartProblem::Infinite},
      {"an exponent of a thousand digits", kCout, "1e" + Digits(1000), 0, PartProblem::Infinite},
      {"the part's floor: above 0", kL1, "0", 0, PartProblem::NotAboveZero},
      {"a tiny value below every double is 0, so not above it", kL1, "1e-400", 0, PartProblem::NotAboveZero},
      {"negative inductance", kL1, "-1e-6", 0, PartProblem::NotAboveZero},
      {"negative resistance", kESR, "-0.001", 0, PartProblem::Negative},
      {"letters", kL1, "abc", 0, PartProblem::NotANumber},
      {"empty", kL1, "", 0, PartProblem::NotANumber},
      {"a sign alone", kL1, "+", 0, PartProblem::NotANumber},
      {"two signs", kL1, "+-1", 0, PartProblem::NotANumber},
      {"trailing text", kCout, "1e-6x", 0, PartProblem::NotANumber},
      {"an exponent without digits", kCout, "1e", 0, PartProblem::NotANumber},
      {"a point alone", kCout, ".", 0, PartProblem::NotANumber},
      {"a comma", kCout, "1,5", 0, PartProblem::NotANumber},
      {"white space", kCout, " 1", 0, PartProblem::NotANumber},
      {"nan", kESR, "nan", 0, PartProblem::NotANumber},
      {"+nan", kESR, "+nan", 0, PartProblem::NotANumber},
      {"inf", kESR, "inf", 0, PartProblem::NotANumber},
      {"hexadecimal", kESR, "0x10", 0, PartProblem::NotANumber},
  };
  for (const auto& row : rows) {
    const PartValue read = ReadPartValue(row.part, row.text);
    EXPECT_EQ(read.problem, row.problem) << row.what;
    if (row.problem == PartProblem::None) {
      EXPECT_EQ(read.value, row.value) << row.what;
      EXPECT_FALSE(std::signbit(read.value)) << row.what;
    }
  }
}

TEST(PartValue, WordsNameTheUnitAndTheFloorInEitherLanguage) {
  const struct {
    std::size_t part;
    PartProblem problem;
    const char* english;
    const char* russian;
  } rows[] = {
      {kL1, PartProblem::NotANumber, "takes a number in H", "принимает число в Гн"},
      {kCout, PartProblem::NotANumber, "takes a number in F", "принимает число в Ф"},
      {kESR, PartProblem::NotANumber, "takes a number in OHM", "принимает число в Ом"},
      {kL1, PartProblem::NotAboveZero, "must be above 0", "должно быть больше 0"},
      {kESR, PartProblem::Negative, "can't be negative", "не может быть отрицательным"},
      {kL1, PartProblem::Infinite, "must be finite", "должно быть конечным"},
      {kL1, PartProblem::None, "", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(PartProblemWords(row.part, row.problem, Language::English), row.english);
    EXPECT_EQ(PartProblemWords(row.part, row.problem, Language::Russian), row.russian);
  }
  // The text as typed follows a refusal of what is no number, and only that one.
  EXPECT_EQ(PartRefusal(kL1, PartProblem::NotANumber, "abc", Language::English),
            "takes a number in H, not abc");
  EXPECT_EQ(PartRefusal(kL1, PartProblem::NotANumber, "abc", Language::Russian),
            "принимает число в Гн, а не abc");
  EXPECT_EQ(PartRefusal(kL1, PartProblem::NotAboveZero, "0", Language::English), "must be above 0");
}

}  // namespace
}  // namespace sepic
