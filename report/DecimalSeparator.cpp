#include "report/DecimalSeparator.h"

#include <utility>

#include "platform/text/TextCatalog.h"
#include "platform/text/UnicodeInk.h"
#include "platform/text/Utf8Character.h"

namespace sepic {
namespace {

constexpr char16_t kFallbackSeparator = u'.';

// The separator's words in one language. The problems are written to follow "can't be"
// in English and "не может быть" in Russian (hence the instrumental case there).
struct SeparatorTexts {
  const char* digit;
  const char* sign;
  const char* exponent;
  const char* space;
  const char* control;
  const char* invisible;
  const char* combining;
  const char* refusalBefore;  // "can't be " + problem + refusalAfter
  const char* refusalAfter;
  const char* localeBefore;  // localeBefore + problem + "; " + the output + localeUses + the separator
  const char* theReport;
  const char* theTable;
  const char* localeUses;
  const char* notOneCharacter;  // + the text as shown
};

constexpr SeparatorTexts kRussian{
    "цифрой",
    "знаком",
    "буквой экспоненты E",
    "пробелом",
    "управляющим символом",
    "пробелом или невидимым символом",
    "комбинируемым знаком",
    "не может быть ",
    ": числа не прочтутся обратно",
    "десятичный разделитель локали не может быть ",
    "в отчете",
    "в таблице",
    " взят ",
    "принимает ровно один символ, а не ",
};

constexpr SeparatorTexts kEnglish{
    "a digit",
    "a sign",
    "the exponent letter E",
    "a space",
    "a control character",
    "a space or an invisible character",
    "a combining mark",
    "can't be ",
    ": the numbers would not read back",
    "the locale's decimal separator can't be ",
    "the report",
    "the table",
    " uses ",
    "takes exactly one character, not ",
};

constexpr bool IsComplete(const SeparatorTexts& t) {
  return NoneMissing({t.digit, t.sign, t.exponent, t.space, t.control, t.invisible, t.combining,
                      t.refusalBefore, t.refusalAfter, t.localeBefore, t.theReport, t.theTable, t.localeUses,
                      t.notOneCharacter});
}
static_assert(IsComplete(kRussian) && IsComplete(kEnglish), "a separator text is missing in a language");

const SeparatorTexts& TextsIn(Language language) {
  return InLanguage(language, kRussian, kEnglish);
}

}  // namespace

std::string DecimalSeparatorProblem(char16_t separator, Language language) {
  const SeparatorTexts& texts = TextsIn(language);
  if (separator >= u'0' && separator <= u'9') return texts.digit;
  if (separator == u'+' || separator == u'-') return texts.sign;
  if (separator == u'E' || separator == u'e') return texts.exponent;
  if (separator == u' ') return texts.space;
  if (separator < 0x20 || (separator >= 0x7F && separator <= 0x9F)) return texts.control;
  switch (ClassifyInk(separator)) {
    case InkClass::kSpaceOrFormat:
    case InkClass::kInvisible:
      return texts.invisible;
    case InkClass::kCombiningMark:
      return texts.combining;
    case InkClass::kInk:
      break;
  }
  return {};
}

std::string SeparatorRefusal(const std::string& problem, Language language) {
  const SeparatorTexts& texts = TextsIn(language);
  return texts.refusalBefore + problem + texts.refusalAfter;
}

SeparatorReading ReadSeparatorText(std::string_view utf8, std::string_view shown, Language language) {
  const std::optional<char16_t> separator = SingleUtf16Unit(utf8);
  if (!separator) return {std::nullopt, TextsIn(language).notOneCharacter + std::string(shown)};
  if (const std::string problem = DecimalSeparatorProblem(*separator, language); !problem.empty()) {
    return {std::nullopt, SeparatorRefusal(problem, language)};
  }
  return {separator, {}};
}

LocaleSeparator SeparatorFromLocale(char16_t localeSeparator, Language language) {
  std::string problem = DecimalSeparatorProblem(localeSeparator, language);
  if (problem.empty()) return {localeSeparator, {}};
  return {kFallbackSeparator, std::move(problem)};
}

std::string LocaleSeparatorNote(const LocaleSeparator& chosen, SeparatorUser user, Language language) {
  const SeparatorTexts& texts = TextsIn(language);
  return texts.localeBefore + chosen.refusedBecause + "; " +
         (user == SeparatorUser::Report ? texts.theReport : texts.theTable) + texts.localeUses + "\"" +
         std::string(1, static_cast<char>(chosen.separator)) + "\"";
}

}  // namespace sepic
