// The window for the page: the decimal separator's check and the window's description
// the page is laid out from (what "Ок" does is WebPress.cpp). The outcome goes to
// WebOutcome.h's one place.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "command/CalculateAndReport.h"
#include "form/FieldAdvice.h"
#include "form/WindowDescription.h"
#include "report/DecimalSeparator.h"
#include "report/JsonText.h"
#include "web/WebOutcome.h"
#include "window/ApplicationTitle.h"

namespace sepic::web {
namespace {

// The page's own file name, from which its boxes take their caption as the window's
// take theirs from the executable's.
constexpr char kPageFileName[] = "sepic.html";

// Lower case for the page's file name, which is ASCII.
std::string AsciiLowerCase(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The window's texts in `language` and its geometry, for laying out the page.
std::string FormJson(Language language) {
  const FormWords& words = FormTexts(language);
  std::string out = "{\"caption\": ";
  AppendJsonString(out, words.windowCaption);
  out += ", \"clientWidth\": " + std::to_string(kClientWidth) +
         ", \"clientHeight\": " + std::to_string(kClientHeight) +
         ", \"panelHeight\": " + std::to_string(kPanelHeight) + ", \"fontFamilies\": [";
  for (std::size_t i = 0; i < kFontFamilies.size(); ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, kFontFamilies[i]);
  }
  out += "], \"fontPointSize\": " + std::to_string(kFontPointSize) + ", \"button\": {\"caption\": ";
  AppendJsonString(out, words.buttonCaption);
  out += ", \"left\": " + std::to_string(kButtonLeft) + ", \"top\": " + std::to_string(kButtonTop) +
         ", \"width\": " + std::to_string(kButtonWidth) + ", \"height\": " + std::to_string(kButtonHeight) +
         "}, \"fieldWidth\": " + std::to_string(kFieldWidth) +
         ", \"fieldHeight\": " + std::to_string(kFieldHeight) +
         ", \"fieldMaxLength\": " + std::to_string(kFieldMaxLength) +
         ", \"labelGap\": " + std::to_string(kLabelGap) +
         ", \"hintDelayMs\": " + std::to_string(kHintDelayMs) +
         ", \"hintDisplayMs\": " + std::to_string(kHintDisplayMs) +
         ", \"schematicWidth\": " + std::to_string(kSchematicWidth) +
         ", \"schematicHeight\": " + std::to_string(kSchematicHeight) + ", \"reportFileName\": ";
  AppendJsonString(out, kReportFileName);
  out += ", \"pageFileName\": ";
  AppendJsonString(out, kPageFileName);
  out += ", \"boxTitle\": ";
  AppendJsonString(out, DeriveApplicationTitle(kPageFileName, AsciiLowerCase).c_str());
  out += ", \"fields\": [";
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const FieldDescription& field = kFieldDescriptions[i];
    if (i > 0) out += ", ";
    out += "{\"name\": ";
    AppendJsonString(out, kInputFields[i].name);
    out += ", \"defaultText\": ";
    AppendJsonString(out, kInputFields[i].defaultText);
    out += ", \"label\": ";
    AppendJsonString(out, words.fields[i].label);
    out += ", \"hint\": ";
    AppendJsonString(out, words.fields[i].hint);
    out += ", \"left\": " + std::to_string(field.fieldLeft) + ", \"top\": " + std::to_string(field.fieldTop) +
           ", \"labelTop\": " + std::to_string(field.labelTop) + ", \"unit\": ";
    AppendJsonString(out, std::string(FieldUnitSymbol(i, language)));
    out += '}';
  }
  out += "], \"faultFields\": {";
  for (std::size_t row = 0; row < kFaultFields.size(); ++row) {
    if (row > 0) out += ", ";
    AppendJsonString(out, kFaultFields[row].quantity);
    out += ": [";
    const std::vector<std::size_t> fields = FieldsToChange(kFaultFields[row].quantity);
    for (std::size_t f = 0; f < fields.size(); ++f) out += (f > 0 ? ", " : "") + std::to_string(fields[f]);
    out += ']';
  }
  out += "}}";
  return out;
}

// Whether the separator field's text can be used: status 0, or kStatusRefused with
// the refusal in part 1, in the console's words in `language`.
void CheckSeparator(const std::string& text, Language language) {
  SeparatorReading reading = ReadPageSeparator(text, language);
  if (reading.separator) return;
  outcome.status = kStatusRefused;
  outcome.parts[1] = std::move(reading.refusal);
}

}  // namespace
}  // namespace sepic::web

extern "C" {

// Whether the report can be written with the separator field's text, the whole of
// `text` (a NUL included), told in a language (see CheckSeparator and LanguageOf).
EMSCRIPTEN_KEEPALIVE int sepic_separator(const char* text, int size, int language) {
  using namespace sepic::web;
  return Guarded(
      [&] { CheckSeparator(std::string(text, static_cast<std::size_t>(size)), LanguageOf(language)); });
}

// The window's description as JSON (part 0) in a language (see LanguageOf), for laying
// the page out at build time; the texts are unused.
EMSCRIPTEN_KEEPALIVE int sepic_form(const char*, int, int language) {
  using namespace sepic::web;
  return Guarded([&] { outcome.parts[0] = FormJson(LanguageOf(language)); });
}

}  // extern "C"
