#include "report/ReportLayout.h"

#include <string>
#include <string_view>

#include "platform/numeric/Extended.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/Cp1251.h"
#include "platform/text/Utf8Character.h"
#include "report/FormatGeneral.h"
#include "report/RoundToPlaces.h"

namespace sepic {
namespace {

using report_rows::kReportRows;
using report_rows::RowSource;

constexpr std::size_t TextLength(const char* text) {
  return std::char_traits<char>::length(text);
}

// All the rows' texts, each with its NUL.
constexpr std::size_t kTextBytes = [] {
  std::size_t bytes = 0;
  for (const RowSource& row : kReportRows) {
    bytes += TextLength(row.label) + 1 + TextLength(row.suffix) + 1;
    if (row.valueName != nullptr) bytes += TextLength(row.valueName) + 1;
  }
  return bytes;
}();
static_assert(kTextBytes < ReportLineSpec::kNoText, "every text's place fits a row");

struct PackedLayout {
  std::array<char, kTextBytes> texts;
  std::array<ReportLineSpec, kReportRowCount> rows;
};

constexpr PackedLayout kPacked = [] {
  PackedLayout packed{};
  std::size_t end = 0;
  const auto add = [&](const char* text) {
    if (text == nullptr) return ReportLineSpec::kNoText;
    const auto at = static_cast<std::uint16_t>(end);
    for (std::size_t i = 0; text[i] != '\0'; ++i) packed.texts[end++] = text[i];
    packed.texts[end++] = '\0';
    return at;
  };
  for (std::size_t i = 0; i < kReportRowCount; ++i) {
    const RowSource& row = kReportRows[i];
    packed.rows[i] = {add(row.label), add(row.valueName), add(row.suffix), row.input,
                      row.result,     row.scale,          row.places,      row.lineEnds};
  }
  return packed;
}();

constexpr std::array<char, kTextBytes> kTexts = kPacked.texts;

const char* TextAt(std::uint16_t at) {
  return at == ReportLineSpec::kNoText ? nullptr : kTexts.data() + at;
}

}  // namespace

constexpr std::array<ReportLineSpec, kReportRowCount> ReportLayout = kPacked.rows;

const char* ReportLineSpec::label() const {
  return TextAt(labelAt);
}
const char* ReportLineSpec::valueName() const {
  return TextAt(valueNameAt);
}
const char* ReportLineSpec::suffix() const {
  return TextAt(suffixAt);
}

namespace {

// The row's text as UTF-8: the source's texts as they are, the number converted once.
std::string ComposeLineUtf8(const ReportLineSpec& row, const DesignInputs& inputs,
                            const DesignResults& results, char16_t separator) {
  if (row.valueName() == nullptr) return row.label();
  double value = row.input != nullptr ? inputs.*row.input : results.*row.result;
  if (row.scale != 1) value = StoreDouble(Extended(value) * Extended(row.scale), row.valueName());
  if (row.places != kNoRounding) {
    try {
      value = RoundToPlaces(value, row.places);
    } catch (const FloatingPointFault& fault) {
      throw FloatingPointFault(fault.kind(), row.valueName());
    }
  }
  return row.label() + Utf16ToUtf8(FormatGeneral(value, separator)) + row.suffix();
}

}  // namespace

std::string ComposeReportLine(const ReportLineSpec& row, const DesignInputs& inputs,
                              const DesignResults& results, char16_t separator) {
  return Utf8ToCp1251(ComposeLineUtf8(row, inputs, results, separator));
}

std::string ComposeReportUtf8(const DesignInputs& inputs, const DesignResults& results, char16_t separator) {
  static constexpr std::string_view kLineEnd = "\r\n";
  // Room for a report of the usual size (about 2.3 KB in UTF-8) from the start: one
  // block instead of the eight a growing string takes, and fewer fresh pages.
  static constexpr std::size_t kUsualReportBytes = 3072;
  std::string report;
  report.reserve(kUsualReportBytes);
  for (const ReportLineSpec& row : ReportLayout) {
    report += ComposeLineUtf8(row, inputs, results, separator);
    for (int i = 0; i < row.lineEnds; ++i) report += kLineEnd;
  }
  return report;
}

std::string ComposeReport(const DesignInputs& inputs, const DesignResults& results, char16_t separator) {
  return Utf8ToCp1251(ComposeReportUtf8(inputs, results, separator));
}

}  // namespace sepic
