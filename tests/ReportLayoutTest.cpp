#include "report/ReportLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/ComputeDesign.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/Cp1251.h"
#include "tests/ExpectFault.h"
#include "tests/FileBytes.h"

namespace sepic {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

std::string ReadFixture(const char* name) {
  const std::string fixture = ReadBytes(std::filesystem::path(SEPIC_TEST_DATA_DIR) / name);
  EXPECT_FALSE(fixture.empty()) << name;
  return fixture;
}

// The report's lines without their CR LF; the empty piece after the last CR LF is dropped.
std::vector<std::string> SplitLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(report.substr(start, end - start));
  }
  EXPECT_EQ(start, report.size()) << "bytes after the last line end";
  return lines;
}

const ReportLineSpec& Row(std::string_view valueName) {
  for (const ReportLineSpec& row : ReportLayout(Language::Russian)) {
    if (row.valueName() != nullptr && valueName == row.valueName()) return row;
  }
  ADD_FAILURE() << "no row shows " << valueName;
  return ReportLayout(Language::Russian).front();
}

// Field texts with one field replaced.
FieldTexts DefaultsWith(std::string_view name, std::string text) {
  FieldTexts texts = DefaultFieldTexts();
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (name == kInputFields[i].name) texts[i] = std::move(text);
  }
  return texts;
}

// The whole report for the given field texts, as UTF-8 lines for readable comparisons.
std::vector<std::string> ReportLinesUtf8(const FieldTexts& texts, char16_t separator = u'.') {
  const DesignInputs inputs = ParseInputs(texts);
  std::vector<std::string> lines;
  const std::string report = ComposeReport(inputs, ComputeDesign(inputs), separator, Language::Russian);
  for (const std::string& line : SplitLines(report)) {
    lines.push_back(Cp1251ToUtf8(line));
  }
  return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// The line of the row that shows `name`, composed from these results alone.
std::string ResultLine(std::string_view name, double value, char16_t separator = u'.') {
  DesignResults results;
  for (const ResultField& field : kResultFields) {
    if (name == field.name) results.*field.member = value;
  }
  return Cp1251ToUtf8(ComposeReportLine(Row(name), DesignInputs{}, results, separator));
}

// The report in each language against its golden file: the same rows, numbers and
// bytes rules, the texts of the language.
TEST(ReportLayoutTest, DefaultReportMatchesGoldenFileByteForByteInEachLanguage) {
  const struct {
    Language language;
    const char* golden;
  } rows[] = {{Language::Russian, "default-report.txt"}, {Language::English, "default-report-en.txt"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.golden);
    const DesignInputs inputs = ParseInputs(DefaultFieldTexts());
    const std::string report = ComposeReport(inputs, ComputeDesign(inputs), u'.', row.language);
    const std::string golden = ReadFixture(row.golden);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(report, golden);
    EXPECT_EQ(ComposeReportUtf8(inputs, ComputeDesign(inputs), u'.', row.language), Cp1251ToUtf8(golden));
    // Line by line, for a readable difference when the whole comparison fails.
    const std::vector<std::string> got = SplitLines(report);
    const std::vector<std::string> want = SplitLines(golden);
    EXPECT_EQ(got.size(), kReportLineCount);
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
      EXPECT_EQ(Cp1251ToUtf8(got[i]), Cp1251ToUtf8(want[i])) << "line " << i + 1;
    }
  }
}

TEST(ReportLayoutTest, DefaultReportHas48TextAnd11EmptyLinesEndingWithVr) {
  const DesignInputs inputs = ParseInputs(DefaultFieldTexts());
  const std::string report = ComposeReport(inputs, ComputeDesign(inputs), u'.', Language::Russian);
  const std::vector<std::string> lines = SplitLines(report);
  ASSERT_EQ(lines.size(), 59u);
  std::size_t empty = 0;
  for (const std::string& line : lines) empty += line.empty() ? 1 : 0;
  EXPECT_EQ(empty, 11u);
  EXPECT_EQ(lines.size() - empty, kReportRowCount);
  EXPECT_EQ(lines.front(), Utf8ToCp1251("Параметры SEPIC"));
  EXPECT_EQ(lines.back().rfind("Vr=", 0), 0u);
  ASSERT_GE(report.size(), 4u);
  EXPECT_NE(report.substr(report.size() - 4), "\r\n\r\n");
  EXPECT_EQ(report.find('\0'), std::string::npos);
}

TEST(ReportLayoutTest, LookAlikeLettersHaveTheirOwnBytes) {
  const DesignInputs inputs = ParseInputs(DefaultFieldTexts());
  const DesignResults results = ComputeDesign(inputs);
  auto line = [&](std::string_view name) { return ComposeReportLine(Row(name), inputs, results, u'.'); };
  auto hasBytes = [](const std::string& text, const char* bytes) {
    return text.find(bytes) != std::string::npos;
  };
  EXPECT_TRUE(hasBytes(line("IL1sat"), "\x20\x41\x20\xF2"));  // Latin A: amperes
  EXPECT_TRUE(hasBytes(line("IL2sat"), "\x20\x41\x20\xF2"));
  EXPECT_TRUE(hasBytes(line("Vds"), "\x20\xC2\x20\xCC"));  // Cyrillic В: volts
  EXPECT_TRUE(hasBytes(line("Vr"), "\x20\xC2\x20\xCC"));
  EXPECT_TRUE(hasBytes(line("F"), " \xC3\xF6"));       // Гц
  EXPECT_TRUE(hasBytes(line("Cp"), " \xEC\xEA\xD4"));  // мкФ
  EXPECT_TRUE(hasBytes(line("Cout"), " \xEC\xEA\xD4"));
  EXPECT_TRUE(hasBytes(line("L1"), " \xEC\xEA\xC3\xED"));  // мкГн
  EXPECT_TRUE(hasBytes(line("Gcp"), "Cp") && hasBytes(line("Gcp"), "Vcp =1%-5%"));
  EXPECT_TRUE(hasBytes(line("Prl1"), "L1") && hasBytes(line("Prl1"), "RL1"));

  std::vector<std::string> headings;
  for (const ReportLineSpec& row : ReportLayout(Language::Russian)) {
    if (row.valueName() == nullptr) headings.push_back(ComposeReportLine(row, inputs, results, u'.'));
  }
  ASSERT_EQ(headings.size(), 9u);
  EXPECT_EQ(headings[0], "\xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB SEPIC");
  EXPECT_EQ(headings[2].substr(0, 21), "\xC8\xED\xE4\xE5\xEA\xF1\xFB min, typ, max");
  EXPECT_EQ(headings[7].substr(0, 2), "[\xC0");  // Cyrillic А of "Альфа"
  EXPECT_TRUE(hasBytes(headings[7], " \xD2]"));  // Cyrillic Т
  EXPECT_TRUE(hasBytes(headings[7], "[100-\xC0"));
  EXPECT_EQ(headings[8], "\xCA\xCF\xC4");  // КПД
  EXPECT_EQ(Cp1251ToUtf8(headings[6]),
            "Коэффициент умножения реальный " + std::to_string(kRefinementPasses) + " итераций");
}

TEST(ReportLayoutTest, ValueLabelsAreEightCharactersSaveThreeShortOnes) {
  std::size_t rowsWithValues = 0;
  for (const ReportLineSpec& row : ReportLayout(Language::Russian)) {
    if (row.valueName() == nullptr) continue;
    ++rowsWithValues;
    const std::string label = Utf8ToCp1251(row.label());
    SCOPED_TRACE(label);
    if (label == "Freq=" || label == "Vds=" || label == "Vr=") continue;
    EXPECT_EQ(label.size(), 8u);
    EXPECT_EQ(label.rfind(row.valueName(), 0), 0u) << "label starts with the value's name";
    EXPECT_TRUE(label.back() == '=' || label.back() == '>');
  }
  EXPECT_EQ(rowsWithValues, 13u + kResultCount);
}

TEST(ReportLayoutTest, InputsAreEchoedAsParsed) {
  struct Case {
    const char* field;
    const char* typed;
    const char* line;
  };
  const Case cases[] = {
      {"Vin_typ", "012.50", "Vin_typ=12.5 Типичное напряжение"},
      {"Vin_typ", "12,5", "Vin_typ=12.5 Типичное напряжение"},
      {"dVout", "0.00001", "dVout  =1E-5"},
      {"RL1", "abc", "RL1    =0"},
      {"RL1", "", "RL1    =0"},
      {"Rsw", "-0", "Rsw    =0"},
      {"Gcp", "1e20",
       "Gcp    =1E20 Величина колебаний напряжения на Cp должна быть мала по "
       "отношению к Vcp =1%-5%"},
      {"F", "+INF", "Freq=INF Гц"},
      {"Vd", "-NAN", "Vd     =NAN Падение напряжения на диоде"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " typed as \"" + c.typed + "\"");
    const DesignInputs inputs = ParseInputs(DefaultsWith(c.field, c.typed));
    EXPECT_EQ(Cp1251ToUtf8(ComposeReportLine(Row(c.field), inputs, DesignResults{}, u'.')), c.line);
  }
}

TEST(ReportLayoutTest, DecimalCommaChangesOnlyTheSeparator) {
  const std::vector<std::string> lines = ReportLinesUtf8(DefaultFieldTexts(), u',');
  EXPECT_TRUE(Contains(lines, "Vin_typ=12,5 Типичное напряжение"));
  EXPECT_TRUE(Contains(lines, "Al_min =69,58%"));
  EXPECT_TRUE(Contains(lines, "Cp    >=23,1935 мкФ"));
  EXPECT_TRUE(Contains(lines, "Cout   >3183 мкФ"));
  EXPECT_TRUE(Contains(lines, "Freq=250000 Гц"));
  EXPECT_TRUE(Contains(ReportLinesUtf8(DefaultFieldTexts()), "Al_min =69.58%"));
}

TEST(ReportLayoutTest, SeparatorOutsideTheCodePageBecomesQuestionMark) {
  const std::string line = ResultLine("Pd1", 2.5, u'\u066B');  // Arabic decimal separator
  EXPECT_EQ(line, "Pd1    =2?5 Ватт рассеиваемая мощность на диоде");
}

TEST(ReportLayoutTest, ResultsAreScaledAndRounded) {
  struct Case {
    const char* field;
    double value;
    const char* line;
  };
  const Case cases[] = {
      {"Cout", 0.4e-6, "Cout   >0 мкФ"},
      {"Cout", 0.5e-6, "Cout   >1 мкФ"},
      {"Cin", 3.183114501628911e-4, "Cin    >318 мкФ"},
      {"Cp", 2.3193490612733544e-7, "Cp    >=0.2319 мкФ"},
      {"Cp", 2.3193490612733544e-5, "Cp    >=23.1935 мкФ"},
      {"Cp", 40e-12, "Cp    >=0 мкФ"},
      {"L2", 1.406850179e-5, "L2     >14.07 мкГн"},
      {"Al_max", 0.6763702784, "Al_max =67.64%"},
      {"Al_min", 1.3657, "Al_min =136.57%"},
      {"Pd1", 2, "Pd1    =2 Ватт рассеиваемая мощность на диоде"},
      {"Prl2", 1.25, "Prl2   =1.25 Ватт рассеиваемая мощность на L2 из-за RL2"},
      {"KPD_min", 91.08017714, "KPD_min=91.08%"},
      {"Ai_min", 0.125, "Ai_min =0.13"},
      {"Aa_min", -3.7349, "Aa_min =-3.73"},
      {"Vds", 44.16, "Vds=44 В Максимальное напряжение на ключе с запасом 15%"},
      {"Vr", 43.5, "Vr=44 В Максимальное напряжение на диоде с запасом 15%"},
      {"Vr", -2.5, "Vr=-2 В Максимальное напряжение на диоде с запасом 15%"},
      {"Pd1", 1e300, "Pd1    =1E300 Ватт рассеиваемая мощность на диоде"},
      // Rounding to zero from below shows "0", never "-0".
      {"KPD_max", -0.004, "KPD_max=0%"},
      {"Al_typ", -0.00004, "Al_typ =0%"},
      {"Cout", -0.4e-6, "Cout   >0 мкФ"},
      {"Cp", -40e-12, "Cp    >=0 мкФ"},
      {"Cp", -0.0, "Cp    >=0 мкФ"},
      // Non-finite values are written like any other.
      {"Cout", kNan, "Cout   >NAN мкФ"},
      {"L1", kInf, "L1     >INF мкГн"},
      {"Al_max", -kInf, "Al_max =-INF%"},
      {"IL1sat", -kNan, "IL1sat>>NAN A ток насыщения индуктивности должен быть значительно больше"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
    EXPECT_EQ(ResultLine(c.field, c.value), c.line);
  }
}

TEST(ReportLayoutTest, InfiniteOrNanOutputDeviationReachesTheReport) {
  const std::vector<std::string> inf = ReportLinesUtf8(DefaultsWith("dVout", "+INF"));
  EXPECT_TRUE(Contains(inf, "dVout  =INF"));
  EXPECT_TRUE(Contains(inf, "Cout   >0 мкФ"));
  EXPECT_TRUE(Contains(inf, "Cin    >0 мкФ"));
  const std::vector<std::string> nan = ReportLinesUtf8(DefaultsWith("dVout", "+NAN"));
  EXPECT_TRUE(Contains(nan, "dVout  =NAN"));
  EXPECT_TRUE(Contains(nan, "Cout   >NAN мкФ"));
  EXPECT_TRUE(Contains(nan, "Cin    >NAN мкФ"));
  EXPECT_EQ(nan.size(), 59u);
}

TEST(ReportLayoutTest, OverflowWhileScalingOrRoundingNamesTheRow) {
  struct Case {
    const char* field;
    double value;
  };
  const Case cases[] = {
      {"Cp", 1e305},                       // x 1000000 leaves the double range
      {"Cout", -1e305},    {"L1", 2e300},  // scaled to 2e306, then x 100 in the rounding
      {"Al_min", 1e307},                   // x 100 while scaling
      {"Al_typ", 1e306},                   // scaled to 1e308, then x 100 in the rounding
      {"Pd1", 1e307},                      // x 100 in the rounding
      {"KPD_typ", -1e307},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    DesignResults results;
    for (const ResultField& field : kResultFields) {
      if (std::strcmp(c.field, field.name) == 0) results.*field.member = c.value;
    }
    EXPECT_FAULT_AT(ComposeReportLine(Row(c.field), DesignInputs{}, results, u'.'), FaultKind::Overflow,
                    c.field);
    EXPECT_FAULT_AT(ComposeReport(DesignInputs{}, results, u'.', Language::Russian), FaultKind::Overflow,
                    c.field);
  }
  // Places 0 has no overflow for any finite value, and inputs are never scaled.
  EXPECT_EQ(ResultLine("Vds", 1e308).substr(0, 10), "Vds=1E308 ");
  DesignInputs huge;
  huge.F = std::numeric_limits<double>::max();
  EXPECT_EQ(ComposeReportLine(Row("F"), huge, DesignResults{}, u'.'),
            Utf8ToCp1251("Freq=1.79769313486232E308 Гц"));
}

}  // namespace
}  // namespace sepic
