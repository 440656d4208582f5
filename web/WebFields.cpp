// What the page says at the fields after a press, beside how each text was read: what a
// text with a prefix or a unit probably meant and the inputs that contradict each other
// (form/FieldAdvice.h). The outcome goes to WebOutcome.h's one place.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "form/FieldAdvice.h"
#include "report/JsonText.h"
#include "web/WebOutcome.h"

namespace sepic::web {
namespace {

// Part 3: kInputCount doubles, what each field's text probably meant (NaN where
// MeantValue has nothing to say); part 2: {"conflicts": [{"fields": [i, j], "text"}]}
// in `language`, one per FieldConflicts row (j == i for a field on its own).
void FieldNotes(const std::vector<std::string>& texts, Language language) {
  const FieldTexts fieldTexts = FieldTextsOf(texts);
  for (std::size_t i = 0; i < kInputCount; ++i) {
    AppendNumber(outcome.parts[3],
                 MeantValue(i, fieldTexts[i]).value_or(std::numeric_limits<double>::quiet_NaN()));
  }
  std::string& out = outcome.parts[2];
  out = "{\"conflicts\": [";
  bool first = true;
  for (const FieldConflict& conflict : FieldConflicts(ParseInputs(fieldTexts))) {
    if (!first) out += ", ";
    first = false;
    out += "{\"fields\": [" + std::to_string(conflict.field) + ", " + std::to_string(conflict.other) +
           "], \"text\": ";
    AppendJsonString(out, ConflictWords(conflict, language));
    out += '}';
  }
  out += "]}";
}

}  // namespace
}  // namespace sepic::web

extern "C" {

// The thirteen field texts, NUL-separated, and the language (see FieldNotes and
// LanguageOf).
EMSCRIPTEN_KEEPALIVE int sepic_field_notes(const char* texts, int size, int language) {
  using namespace sepic::web;
  return Guarded([&] { FieldNotes(SplitTexts(texts, size), LanguageOf(language)); });
}

}  // extern "C"
