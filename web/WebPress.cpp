// What "Ок" does in the page's first module: the thirteen field texts are read once
// and the report computed once; the outcome is the report, how each text was read and
// the fault, if any. The stage at work comes from the second module (WebStage.cpp).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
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
// nothing computed. Every text in `language`. `separatorText` is the separator field's
// text as typed, read by the console's rule (ReadPageSeparator).
void Press(const std::vector<std::string>& texts, const std::string& separatorText, Language language) {
  const DesignInputs inputs = ParseInputs(FieldTextsOf(texts));
  std::string& out = outcome.parts[2];
  for (const InputField& field : kInputFields) AppendNumber(outcome.parts[3], inputs.*field.member);
  const SeparatorReading reading = ReadPageSeparator(separatorText, language);
  if (!reading.separator) {
    outcome.status = kStatusRefused;
    out = "{\"separator\": ";
    AppendJsonString(out, reading.refusal);
    out += '}';
    return;
  }
  const char16_t separator = *reading.separator;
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

// "Ок" in the page: the thirteen field texts Edit1..Edit13 and then the separator
// field's text, NUL-separated (the separator's is the rest of `texts`, a NUL of its own
// included), and the language (see Press and LanguageOf).
EMSCRIPTEN_KEEPALIVE int sepic_press(const char* texts, int size, int language) {
  using namespace sepic::web;
  return Guarded([&] {
    std::vector<std::string> fields = SplitTexts(texts, size);
    std::string separator;
    for (std::size_t i = sepic::kInputCount; i < fields.size(); ++i) {
      if (i > sepic::kInputCount) separator += '\0';
      separator += fields[i];
    }
    fields.resize(std::min(fields.size(), sepic::kInputCount));
    Press(fields, separator, LanguageOf(language));
  });
}

}  // extern "C"
