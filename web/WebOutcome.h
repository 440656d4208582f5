#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "design/DesignInputs.h"
#include "platform/text/Language.h"
#include "report/DecimalSeparator.h"

// What every entry point for JavaScript leaves behind: a status and four byte buffers,
// which the caller reads through sepic_status, sepic_part and sepic_part_size before
// the next call.
namespace sepic::web {

inline constexpr int kStatusFault = 1;      // a floating-point fault, as the console's status
inline constexpr int kStatusRefused = 2;    // a decimal separator the report can't be written with
inline constexpr int kStatusInternal = 70;  // an exception nobody expected (part 1 says which)

struct Outcome {
  int status = 0;
  std::string parts[4];
};

inline Outcome outcome;

// Texts that came in as UTF-8, NUL-separated, `size` bytes in all: always at least one.
std::vector<std::string> SplitTexts(const char* data, int size);

// The first kInputCount of `texts` as the fields' texts (missing ones empty).
FieldTexts FieldTextsOf(const std::vector<std::string>& texts);

// The page's decimal separator field, its text as typed (a NUL included), read by the
// console's rule; a refusal shows the text in «» as the page shows every typed text.
//   Ex: ReadPageSeparator("ab", English).refusal -> "takes exactly one character, not «ab»"
inline SeparatorReading ReadPageSeparator(const std::string& text, Language language) {
  return ReadSeparatorText(text, "\u00AB" + text + "\u00BB", language);
}

// What the second module's entry points take: the fields as the first module's press
// read them, kInputCount doubles at the start of `data` (missing ones 0), then a NUL and
// the texts that follow, NUL-separated (none when nothing follows). The fields come
// read, not as texts, so that the second module needs no number parser of its own.
struct ReadFields {
  DesignInputs inputs;
  std::vector<std::string> texts;
};
ReadFields ReadFieldsOf(const char* data, int size);

// Numbers go out as doubles, not text: the page reads them as a Float64Array, and
// printing thousands of them is most of a press's time in WebAssembly.
inline void AppendNumber(std::string& out, double value) {
  const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
  out.append(bytes.data(), bytes.size());
}

// `{"text": text, "quantity": quantity}` appended to a JSON description: what a
// fault, or a point the page can't show, says and where.
void AppendTextAndQuantity(std::string& out, const std::string& text, const std::string& quantity);

// The language an entry point is given: its place in kLanguages (0 Russian, 1 English),
// as sepic_languages lists them; any other number is the default.
//   Ex: LanguageOf(1) -> English   LanguageOf(-1) -> Russian
inline Language LanguageOf(int code) {
  return code >= 0 && static_cast<std::size_t>(code) < kLanguageCount
             ? kLanguages[static_cast<std::size_t>(code)].language
             : kDefaultLanguage;
}

// Runs `job` on a cleared outcome; an unexpected exception becomes kStatusInternal.
template <typename Job>
int Guarded(Job job) {
  outcome = Outcome{};
  try {
    job();
  } catch (const std::exception& error) {
    outcome = Outcome{};
    outcome.status = kStatusInternal;
    outcome.parts[1] = std::string("internal error: ") + error.what() + "\n";
  }
  return outcome.status;
}

}  // namespace sepic::web
