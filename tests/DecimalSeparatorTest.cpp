#include "report/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <string>

namespace sepic {
namespace {

// Each class of refused character at its edges, and the usual separators (including
// ones Windows-1251 lacks, which are only shown as "?") accepted.
TEST(DecimalSeparatorTest, RefusesWhatWouldSplitOrChangeANumber) {
  const struct {
    char16_t separator;
    const char* problem;
  } rows[] = {
      {u'0', "a digit"},
      {u'9', "a digit"},
      {u'+', "a sign"},
      {u'-', "a sign"},
      {u'E', "the exponent letter E"},
      {u'e', "the exponent letter E"},
      {u' ', "a space"},
      {u'\0', "a control character"},
      {u'\n', "a control character"},
      {u'\r', "a control character"},
      {0x1F, "a control character"},
      {0x7F, "a control character"},
      {0x9F, "a control character"},
      {u'.', ""},
      {u',', ""},
      {u'/', ""},
      {u':', ""},
      {u'\u066B', ""},
      {u'\u00B7', ""},
      {u'\u2396', ""},
      {u'\u200A', "a space or an invisible character"},
      // Unicode spaces, separators and format characters read as nothing or as a gap:
      // "12" + U+200B + "5" would read back as 125.
      {0xA0, "a space or an invisible character"},
      {u'\u2007', "a space or an invisible character"},
      {u'\u3000', "a space or an invisible character"},
      {u'\u200B', "a space or an invisible character"},
      {u'\uFEFF', "a space or an invisible character"},
      {u'\u2028', "a space or an invisible character"},
      {u'\u2029', "a space or an invisible character"},
      {u'\u00AD', "a space or an invisible character"},
      {u'\u202E', "a space or an invisible character"},
      {u'\u2060', "a space or an invisible character"},
      {u'\u061C', "a space or an invisible character"},
      {u'\u180E', "a space or an invisible character"},
      {u'\u202F', "a space or an invisible character"},
      {u'\u205F', "a space or an invisible character"},
      // Default-ignorable characters draw nothing whatever their category: a grapheme
      // joiner, variation selectors, a Khmer inherent vowel, the Hangul fillers.
      {u'\u034F', "a space or an invisible character"},
      {u'\uFE0F', "a space or an invisible character"},
      {u'\u180B', "a space or an invisible character"},
      {u'\u17B4', "a space or an invisible character"},
      {u'\u115F', "a space or an invisible character"},
      {u'\u1160', "a space or an invisible character"},
      {u'\u3164', "a space or an invisible character"},
      {u'\uFFA0', "a space or an invisible character"},
      // The braille blank is a symbol with an empty glyph.
      {u'\u2800', "a space or an invisible character"},
      // A combining mark sits on the digit before it: "12" + U+0300 + "5" shows as 125.
      {u'\u0300', "a combining mark"},
      {u'\u0903', "a combining mark"},
      {u'\u20DD', "a combining mark"},
      // Their visible neighbours stay usable.
      {u'\u2801', ""},
      {u'\u2422', ""},
      {u'\uFE10', ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(DecimalSeparatorProblem(row.separator, Language::English), row.problem)
        << "U+" << std::hex << int{row.separator};
  }
}

// The locale's separator follows the same rule: a refused one gives way to the point,
// with the reason for the user.
TEST(DecimalSeparatorTest, TheLocalesSeparatorFollowsTheSameRule) {
  const struct {
    char16_t locale;
    char16_t used;
    const char* refusedBecause;
  } rows[] = {
      {u',', u',', ""},
      {u'\u066B', u'\u066B', ""},
      {u'E', u'.', "the exponent letter E"},
      {u'5', u'.', "a digit"},
      {u'\n', u'.', "a control character"},
      {u'\u200B', u'.', "a space or an invisible character"},
      {u'\u3164', u'.', "a space or an invisible character"},
      {u'\u0300', u'.', "a combining mark"},
  };
  for (const auto& row : rows) {
    const LocaleSeparator chosen = SeparatorFromLocale(row.locale, Language::English);
    EXPECT_EQ(chosen.separator, row.used) << "U+" << std::hex << int{row.locale};
    EXPECT_EQ(chosen.refusedBecause, row.refusedBecause) << "U+" << std::hex << int{row.locale};
  }
}

// A separator's text, as typed or given, is one character of one UTF-16 unit first
// (what is shown of the text follows the refusal), then the character's refusals.
TEST(DecimalSeparatorTest, ATextIsOneCharacterThenRefusedByProperty) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    char16_t taken;  // 0: refused
    const char* refusal;
  } rows[] = {
      {",", u',', ""},
      {"\xD9\xAB", u'\u066B', ""},
      {"", 0, "takes exactly one character, not [shown]"},
      {",,", 0, "takes exactly one character, not [shown]"},
      {"\xF0\x9F\x98\x80", 0, "takes exactly one character, not [shown]"},  // U+1F600, beyond U+FFFF
      {"\xF3\xA0\x80\xA0", 0, "takes exactly one character, not [shown]"},  // the tag character U+E0020
      {"\xED\xA0\x80", 0, "takes exactly one character, not [shown]"},      // a lone surrogate
      {"\xD0", 0, "takes exactly one character, not [shown]"},              // a cut sequence
      {"\xD0\xB6\xCC\x81", 0, "takes exactly one character, not [shown]"},  // a letter and its accent
      {"\0"s, 0, "can't be a control character: the numbers would not read back"},
      {" ", 0, "can't be a space: the numbers would not read back"},
      {"\xE2\x80\x8B", 0, "can't be a space or an invisible character: the numbers would not read back"},
      {"E", 0, "can't be the exponent letter E: the numbers would not read back"},
  };
  for (const auto& row : rows) {
    const SeparatorReading reading = ReadSeparatorText(row.text, "[shown]", Language::English);
    EXPECT_EQ(reading.separator.value_or(0), row.taken) << row.text;
    EXPECT_EQ(reading.refusal, row.refusal) << row.text;
  }
  EXPECT_EQ(ReadSeparatorText("ab", "ab", Language::Russian).refusal, "принимает ровно один символ, а не ab");
  EXPECT_EQ(ReadSeparatorText("5", "5", Language::Russian).refusal,
            "не может быть цифрой: числа не прочтутся обратно");
}

// The Russian words say the same of each class, and the sentences around them read
// whole in either language.
TEST(DecimalSeparatorTest, RefusalsAndTheLocaleNoteInEitherLanguage) {
  const struct {
    char16_t separator;
    const char* russian;
  } rows[] = {
      {u'5', "цифрой"},
      {u'-', "знаком"},
      {u'e', "буквой экспоненты E"},
      {u' ', "пробелом"},
      {u'\r', "управляющим символом"},
      {u'\u00A0', "пробелом или невидимым символом"},
      {u'\u0300', "комбинируемым знаком"},
      {u',', ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(DecimalSeparatorProblem(row.separator, Language::Russian), row.russian)
        << "U+" << std::hex << int{row.separator};
  }
  EXPECT_EQ(SeparatorRefusal("a digit", Language::English),
            "can't be a digit: the numbers would not read back");
  EXPECT_EQ(SeparatorRefusal("цифрой", Language::Russian),
            "не может быть цифрой: числа не прочтутся обратно");
  const LocaleSeparator english = SeparatorFromLocale(u'E', Language::English);
  EXPECT_EQ(LocaleSeparatorNote(english, SeparatorUser::Table, Language::English),
            "the locale's decimal separator can't be the exponent letter E; the table uses \".\"");
  const LocaleSeparator russian = SeparatorFromLocale(u'5', Language::Russian);
  EXPECT_EQ(LocaleSeparatorNote(russian, SeparatorUser::Report, Language::Russian),
            "десятичный разделитель локали не может быть цифрой; в отчете взят \".\"");
}

}  // namespace
}  // namespace sepic
