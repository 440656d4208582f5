// What "Ок" does in the page, in one call: the thirteen field texts and the six part
// texts are read once and the design computed once, and everything the page shows
// comes back in one outcome: the report, how each text was read, the stage at work
// and the sweeps its charts draw.
#include <emscripten/emscripten.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "form/ErrorBoxText.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/ErrorText.h"
#include "report/DecimalSeparator.h"
#include "report/JsonText.h"
#include "report/ReportLayout.h"
#include "report/analysis/AnalysisTable.h"
#include "report/analysis/SweepColumns.h"
#include "web/WebOutcome.h"
#include "web/WebParts.h"

namespace sepic::web {
namespace {

// The press's statuses beside kStatusFault: a separator the report can't be written with.
constexpr int kStatusRefused = 2;

// The load sweep: from this fraction of the design's load up to it, at Vin_typ; the
// source sweep: from Vin_min to Vin_max at the design's load.
constexpr double kLightestLoad = 0.02;
constexpr std::uint64_t kLoadPoints = 50;
constexpr std::uint64_t kSourcePoints = 41;

// The numbers go out as doubles, not text: the page reads them as a Float64Array, and
// printing thousands of them is most of a press's time in WebAssembly.
void AppendNumber(std::string& out, double value) {
  const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
  out.append(bytes.data(), bytes.size());
}

// One row of doubles per point: Vin, Iout, whether conduction is continuous (1, 0, or
// NaN where the point faults), then SweepColumns() (NaN where a figure doesn't hold).
// Returns the number of rows.
std::size_t AppendSweep(std::string& out, const StageAnalysis& analysis, const SweepPlan& plan) {
  std::size_t rows = 0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ForEachSweepPoint(analysis.inputs, analysis.parts, plan, [&](const SweepPoint& point) {
    AppendNumber(out, point.Vin);
    AppendNumber(out, point.Iout);
    AppendNumber(out, point.fault ? nan : point.continuous ? 1.0 : 0.0);
    for (const SweepColumn& column : SweepColumns()) AppendNumber(out, column.ValueAt(point).value_or(nan));
    ++rows;
    return true;
  });
  return rows;
}

// The stage at work with the parts chosen: "table", "loadRows" and "vinRows" in the
// description, the parts in use and the two sweeps' rows in the numbers; or
// "analysisFault" when a rating faults.
void AppendStage(std::string& out, std::string& numbers, const DesignInputs& inputs, const DesignResults& results,
                 const PartChoice& choice, char16_t separator) {
  try {
    const StageAnalysis analysis = AnalyseStage(inputs, results, choice);
    SweepPlan load;
    load.vin = SweepAxis{inputs.Vin_typ, inputs.Vin_typ, 1};
    load.loadFraction = SweepAxis{kLightestLoad, 1, kLoadPoints};
    SweepPlan source;
    source.vin = SweepAxis{inputs.Vin_min, inputs.Vin_max, kSourcePoints};
    source.loadFraction = SweepAxis{1, 1, 1};
    for (const PartField& part : kPartFields) AppendNumber(numbers, analysis.parts.*part.member);
    out += ", \"table\": ";
    AppendJsonString(out, AnalysisTable(analysis, separator, kDefaultLanguage));
    out += ", \"loadRows\": " + std::to_string(AppendSweep(numbers, analysis, load));
    out += ", \"vinRows\": " + std::to_string(AppendSweep(numbers, analysis, source));
  } catch (const FloatingPointFault& fault) {
    out += ", \"analysisFault\": {\"text\": ";
    AppendJsonString(out, ErrorText(fault.what()));
    out += ", \"quantity\": ";
    AppendJsonString(out, fault.quantity());
    out += '}';
  }
}

// Part 0: the report's Windows-1251 bytes (the file), part 1: the same report in
// UTF-8, part 2: a JSON description, part 3: the numbers as doubles. The numbers: the
// thirteen fields as read, then (when the report is made) the six parts in use and the
// sweeps' rows. The description: "parts": [the console's words for each part text it
// refuses, or ""], then "notice", "table", "loadRows", "vinRows" (or "analysisFault");
// on a fault (status 1) "fault": {"text", "quantity"} instead; a refused separator
// (status 2): "separator" with the console's words and nothing computed.
void Press(const std::vector<std::string>& texts, char16_t separator) {
  const DesignInputs inputs = ParseInputs(FieldTextsOf(texts));
  std::string& out = outcome.parts[2];
  std::string& numbers = outcome.parts[3];
  for (const InputField& field : kInputFields) AppendNumber(numbers, inputs.*field.member);
  out = "{\"parts\": [";
  PartChoice choice;
  for (std::size_t i = 0; i < kPartCount; ++i) {
    const std::size_t at = kInputCount + i;
    const PartReading reading = ReadPagePart(i, at < texts.size() ? texts[at] : std::string(), Language::English);
    choice[i] = reading.value;
    if (i > 0) out += ", ";
    AppendJsonString(out, reading.problem);
  }
  out += ']';
  if (const std::string problem = DecimalSeparatorProblem(separator, Language::English); !problem.empty()) {
    outcome.status = kStatusRefused;
    out += ", \"separator\": ";
    AppendJsonString(out, SeparatorRefusal(problem, Language::English));
    out += '}';
    return;
  }
  try {
    const DesignResults results = ComputeDesign(inputs);
    outcome.parts[0] = ComposeReport(inputs, results, separator, kDefaultLanguage);
    outcome.parts[1] = ComposeReportUtf8(inputs, results, separator, kDefaultLanguage);
    out += ", \"notice\": ";
    AppendJsonString(out, std::string(CommandTexts(kDefaultLanguage).completion) + kReportFileName);
    AppendStage(out, numbers, inputs, results, choice, separator);
  } catch (const FloatingPointFault& fault) {
    outcome.status = kStatusFault;
    outcome.parts[0].clear();
    outcome.parts[1].clear();
    out += ", \"fault\": {\"text\": ";
    AppendJsonString(out, ErrorBoxText(fault, kDefaultLanguage, kWindowFaultLanguage));
    out += ", \"quantity\": ";
    AppendJsonString(out, fault.quantity());
    out += '}';
  }
  out += '}';
}

}  // namespace
}  // namespace sepic::web

extern "C" {

// "Ок" in the page: nineteen texts (the fields Edit1..Edit13, then the parts L1..ESR,
// "" for the report's minimum), NUL-separated, and the decimal separator (see Press).
EMSCRIPTEN_KEEPALIVE int sepic_press(const char* texts, int size, int separator) {
  using namespace sepic::web;
  return Guarded([&] { Press(SplitTexts(texts, size), static_cast<char16_t>(separator)); });
}

}  // extern "C"
