#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "design/DesignInputs.h"
#include "design/DesignResults.h"
#include "platform/text/Language.h"
#include "report/ReportRows.h"

namespace sepic {

using report_rows::kNoRounding;

// One row of the report: label, at most one value (an input echoed as parsed, or a
// result scaled and rounded), suffix, and 1 or 2 line ends (2 leaves an empty line).
// Texts are UTF-8 in the source; lines are composed as Windows-1251 bytes.
//
// A row holds its texts as places in one block of all the layout's texts, not as
// pointers: the loader would patch a table of pointers at every start of the
// program, a page written for nothing by each run of the console.
struct ReportLineSpec {
  std::uint16_t labelAt;      // places in the block of texts;
  std::uint16_t valueNameAt;  //   kNoText for a heading row
  std::uint16_t suffixAt;
  double DesignInputs::*input;    // set for echoed inputs
  double DesignResults::*result;  // set for computed values
  double scale;                   // 1, 100 or 1000000
  int places;                     // kNoRounding, 0, 2 or 4
  int lineEnds;
  Language language;  // whose block of texts the places are in

  static constexpr std::uint16_t kNoText = 0xFFFF;

  const char* label() const;
  const char* valueName() const;  // nullptr for a heading row
  const char* suffix() const;
};

// The report's rows and lines, counted in the rows as written (report/ReportRows.h).
inline constexpr std::size_t kReportRowCount = report_rows::kReportRows.size();
inline constexpr std::size_t kReportLineCount = report_rows::kLineCount;

// The report from top to bottom, its texts in `language`: the same rows, values,
// rounding and line ends in every language.
//   Ex: ReportLayout(Language::English)[0].label() -> "SEPIC parameters"
const std::array<ReportLineSpec, kReportRowCount>& ReportLayout(Language language);

// The row's text as Windows-1251 bytes, without line end: label, number, suffix.
// Numbers use `separator` as their decimal separator. Throws FloatingPointFault
// (quantity = the row's value name) when scaling or rounding overflows.
std::string ComposeReportLine(const ReportLineSpec& row, const DesignInputs& inputs,
                              const DesignResults& results, char16_t separator);

// All kReportRowCount rows composed, each followed by its CR LF pairs: the report file's bytes,
// its texts in `language`. Composes every row before returning, so a fault leaves
// nothing half-written.
std::string ComposeReport(const DesignInputs& inputs, const DesignResults& results, char16_t separator,
                          Language language);

// The same report as UTF-8 text. Any separator survives, also one that Windows-1251
// lacks (ComposeReport shows that one as "?"); ComposeReport is this text encoded.
std::string ComposeReportUtf8(const DesignInputs& inputs, const DesignResults& results, char16_t separator,
                              Language language);

}  // namespace sepic
