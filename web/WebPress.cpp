// What "Ок" does in the page's first module: the thirteen field texts are read once
// and the report computed once; the outcome is the report, how each text was read and
// the fault, if any. The stage at work comes from the second module (WebStage.cpp).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "command/CalculateAndReport.h"
#include "design/DesignInputs.h"
#include "form/ErrorBoxText.h"
#include "report/DecimalSeparator.h"
#include "report/JsonText.h"
#include "web/WebOutcome.h"

namespace sepic::web {
namespace {

// Part 0: the report's Windows-1251 bytes (the file), part 1: the same report in
// UTF-8, part 2: a JSON description, part 3: the thirteen fields as read, as doubles.
// The description: "notice"; on a fault (status 1) "fault": {"text", "quantity"}
// instead; a refused separator (status 2): "separator" with the console's words and
// nothing computed. Every text in `language`. `separatorText` is the separator field's
// text as typed, read by the console's rule (ReadPageSeparator); the rest is the
// command's PressReport, adapted.
void Press(const std::vector<std::string>& texts, const std::string& separatorText, Language language) {
  const SeparatorReading reading = ReadPageSeparator(separatorText, language);
  PressedReport press = PressReport(FieldTextsOf(texts), reading.separator, language);
  for (const InputField& field : kInputFields) AppendNumber(outcome.parts[3], press.inputs.*field.member);
  std::string& out = outcome.parts[2];
  if (!reading.separator) {
    outcome.status = kStatusRefused;
    out = "{\"separator\": ";
    AppendJsonString(out, reading.refusal);
  } else if (press.fault) {
    outcome.status = kStatusFault;
    out = "{\"fault\": ";
    AppendTextAndQuantity(out, ErrorBoxText(*press.fault, language, language), press.fault->quantity());
  } else {
    outcome.parts[0] = std::move(press.fileBytes);
    outcome.parts[1] = std::move(press.utf8);
    out = "{\"notice\": ";
    AppendJsonString(out, press.notice);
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
