// The page's second module: the stage at work with the parts chosen, after the report
// (WebPress.cpp, in the first module) is on screen. It takes the fields as the first
// module read them and the part texts, reads the parts once and computes the design
// once; the outcome is how each part text was read, the analysis table, the three
// source voltages' losses and the sweeps the charts draw.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "design/ComputeDesign.h"
#include "design/analysis/StageAnalysis.h"
#include "design/analysis/Sweep.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/ErrorText.h"
#include "report/JsonText.h"
#include "report/analysis/AnalysisTable.h"
#include "report/analysis/AnalysisTexts.h"
#include "report/analysis/SweepColumns.h"
#include "web/WebOutcome.h"
#include "web/WebParts.h"

namespace sepic::web {
namespace {

// The load sweep: from this fraction of the design's load up to it, at Vin_typ (the
// light-load points in discontinuous conduction included); the source sweep: from
// Vin_min to Vin_max at the design's load.
constexpr double kLightestLoad = 0.01;
constexpr std::uint64_t kLoadPoints = 60;
constexpr std::uint64_t kSourcePoints = 41;

// One row of doubles per point: Vin, Iout, whether conduction is continuous (1, 0, or
// NaN where the point faults), then SweepColumns() (NaN where the point faults).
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

// The stage with the parts chosen: "table", "loadRows" and "vinRows" in the
// description; in the numbers the parts in use, then for Vin_min, Vin_typ and Vin_max
// whether conduction is continuous (1 or 0), the critical load and the losses in
// kLossFields order, then the two sweeps' rows. Or "analysisFault" when a rating faults.
void AppendStage(std::string& out, std::string& numbers, const DesignInputs& inputs,
                 const DesignResults& results, const PartChoice& choice, char16_t separator,
                 Language language) {
  try {
    const StageAnalysis analysis = AnalyseStage(inputs, results, choice);
    SweepPlan load;
    load.vin = SweepAxis{inputs.Vin_typ, inputs.Vin_typ, 1};
    load.loadFraction = SweepAxis{kLightestLoad, 1, kLoadPoints};
    SweepPlan source;
    source.vin = SweepAxis{inputs.Vin_min, inputs.Vin_max, kSourcePoints};
    source.loadFraction = SweepAxis{1, 1, 1};
    for (const PartField& part : kPartFields) AppendNumber(numbers, analysis.parts.*part.member);
    for (const SourcePoint& point : analysis.points) {
      AppendNumber(numbers, point.continuous ? 1.0 : 0.0);
      AppendNumber(numbers, point.ratings.Iout_crit);
      for (const LossField& loss : kLossFields) AppendNumber(numbers, point.losses.*loss.member);
    }
    out += ", \"table\": ";
    AppendJsonString(out, AnalysisTable(analysis, separator, language));
    out += ", \"loadRows\": " + std::to_string(AppendSweep(numbers, analysis, load));
    out += ", \"vinRows\": " + std::to_string(AppendSweep(numbers, analysis, source));
  } catch (const FloatingPointFault& fault) {
    out += ", \"analysisFault\": ";
    AppendTextAndQuantity(out, ErrorText(FaultMessage(fault.kind(), language)), fault.quantity());
  } catch (const PartOutOfRange& refusal) {
    out += ", \"analysisFault\": ";
    AppendTextAndQuantity(out, PartOutOfRangeText(refusal, language), kPartFields[refusal.part()].name);
  }
}

// Part 2: a JSON description, part 3: the numbers as doubles (see AppendStage). The
// description: "parts": [the console's words for each part text it refuses, or ""],
// then the stage's members. A design whose report faults (status 1) has no stage: the
// first module's press tells why. The separator is one the press took (the check is
// the first module's).
void Stage(const DesignInputs& inputs, const std::vector<std::string>& partTexts, char16_t separator,
           Language language) {
  std::string& out = outcome.parts[2];
  out = "{\"parts\": [";
  const PageParts parts = ReadPageParts(partTexts, language, separator);
  for (std::size_t i = 0; i < kPartCount; ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, parts.problems[i]);
  }
  out += ']';
  try {
    AppendStage(out, outcome.parts[3], inputs, ComputeDesign(inputs), parts.choice, separator, language);
  } catch (const FloatingPointFault&) {
    outcome.status = kStatusFault;
  }
  out += '}';
}

// The loss groups' names in the description, in LossGroup order.
constexpr const char* kLossGroupNames[] = {"switch", "diode",      "inductors", "capacitors",
                                           "total",  "efficiency", "bound"};
static_assert(std::size(kLossGroupNames) == static_cast<std::size_t>(LossGroup::Bound) + 1,
              "a name per group");

// What the page needs to know of the stage before the module is there: the parts'
// names and units, the sweeps' columns, and the losses' names, labels and groups.
std::string StageFormJson(Language language) {
  std::string out = "{\"parts\": [";
  for (std::size_t i = 0; i < kPartCount; ++i) {
    if (i > 0) out += ", ";
    out += "{\"name\": ";
    AppendJsonString(out, kPartFields[i].name);
    out += ", \"unit\": ";
    AppendJsonString(out, kPartFields[i].unit == Unit::Henry   ? "H"
                          : kPartFields[i].unit == Unit::Farad ? "F"
                                                               : "\u03A9");
    out += "}";
  }
  out += "], \"sweepColumns\": [\"Vin\", \"Iout\", \"ccm\"";
  for (const SweepColumn& column : SweepColumns()) {
    out += ", ";
    AppendJsonString(out, column.name);
  }
  out += "], \"losses\": [";
  for (std::size_t i = 0; i < kLossCount; ++i) {
    if (i > 0) out += ", ";
    out += "{\"name\": ";
    AppendJsonString(out, kLossFields[i].name);
    out += ", \"label\": ";
    AppendJsonString(out, LossLabel(i, language));
    out += ", \"group\": ";
    AppendJsonString(out, kLossGroupNames[static_cast<std::size_t>(kLossFields[i].group)]);
    out += "}";
  }
  out += "]}";
  return out;
}

}  // namespace
}  // namespace sepic::web

extern "C" {

// The stage in the page: the thirteen fields as sepic_press read them, then the part
// texts L1..Lsrc ("" for the report's minimum; see ReadFieldsOf), the decimal separator
// and the language (see Stage and LanguageOf).
EMSCRIPTEN_KEEPALIVE int sepic_stage(const char* data, int size, int separator, int language) {
  using namespace sepic::web;
  return Guarded([&] {
    const ReadFields read = ReadFieldsOf(data, size);
    Stage(read.inputs, read.texts, static_cast<char16_t>(separator), LanguageOf(language));
  });
}

// The stage's description as JSON (part 0) in a language (see LanguageOf), for the
// page's builder; the texts are unused.
EMSCRIPTEN_KEEPALIVE int sepic_stage_form(const char*, int, int language) {
  using namespace sepic::web;
  return Guarded([&] { outcome.parts[0] = StageFormJson(LanguageOf(language)); });
}

}  // extern "C"
