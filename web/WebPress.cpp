// What "Ок" does in the page's first module: the thirteen field texts are read once
// and the report computed once; the outcome is the report, how each text was read and
// the fault, if any. The stage at work comes from the second module (WebStage.cpp).
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "form/ErrorBoxText.h"
#include "platform/numeric/FloatingPointFault.h"
#include "report/DecimalSeparator.h"
#include "report/JsonText.h"
#include "report/ReportLayout.h"
#include "web/WebOutcome.h"

namespace sepic::web {
namespace {

// Part 0: the report's Windows-1251 bytes (the file), part 1: the same report in
// UTF-8, part 2: a JSON description, part 3: the thirteen fields as read, as doubles.
// The description: "notice"; on a fault (status 1) "fault": {"text", "quantity"}
// instead; a refused separator (status 2): "separator" with the console's words and
// nothing computed. Every text in `language`.
void Press(const std::vector<std::string>& texts, char16_t separator, Language language) {
  const DesignInputs inputs = ParseInputs(FieldTextsOf(texts));
  std::string& out = outcome.parts[2];
  for (const InputField& field : kInputFields) AppendNumber(outcome.parts[3], inputs.*field.member);
  if (const std::string problem = DecimalSeparatorProblem(separator, language); !problem.empty()) {
    outcome.status = kStatusRefused;
    out = "{\"separator\": ";
    AppendJsonString(out, SeparatorRefusal(problem, language));
    out += '}';
    return;
  }
  try {
    const DesignResults results = ComputeDesign(inputs);
    outcome.parts[0] = ComposeReport(inputs, results, separator, language);
    outcome.parts[1] = ComposeReportUtf8(inputs, results, separator, language);
    out = "{\"notice\": ";
    AppendJsonString(out, std::string(CommandTexts(language).completion) + kReportFileName);
  } catch (const FloatingPointFault& fault) {
    outcome.status = kStatusFault;
    outcome.parts[0].clear();
    outcome.parts[1].clear();
    out = "{\"fault\": ";
    AppendTextAndQuantity(out, ErrorBoxText(fault, language, language), fault.quantity());
  }
  out += '}';
}

}  // namespace
}  // namespace sepic::web

extern "C" {

// "Ок" in the page: the thirteen field texts Edit1..Edit13, NUL-separated, the
// decimal separator and the language (see Press and LanguageOf).
EMSCRIPTEN_KEEPALIVE int sepic_press(const char* texts, int size, int separator, int language) {
  using namespace sepic::web;
  return Guarded([&] { Press(SplitTexts(texts, size), static_cast<char16_t>(separator), LanguageOf(language)); });
}

}  // extern "C"
