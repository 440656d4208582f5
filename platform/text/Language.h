#pragma once

#include <optional>
#include <string_view>

namespace sepic {

// The language a user reads: Russian is the window's own and the default everywhere;
// English is its translation. It travels as an argument, as the decimal separator does,
// to every function that makes a text a user reads; each layer keeps its texts in one
// catalog per language.
enum class Language { Russian, English };

inline constexpr Language kDefaultLanguage = Language::Russian;

// The language's code as the console's --lang and the page's link write it.
//   Ex: LanguageCode(Language::English) -> "en"
constexpr std::string_view LanguageCode(Language language) {
  return language == Language::English ? "en" : "ru";
}

// The language a code names, exactly "ru" or "en"; nothing for any other text.
//   Ex: LanguageFromCode("en") -> English   LanguageFromCode("EN") -> nullopt
constexpr std::optional<Language> LanguageFromCode(std::string_view code) {
  if (code == LanguageCode(Language::Russian)) return Language::Russian;
  if (code == LanguageCode(Language::English)) return Language::English;
  return std::nullopt;
}

}  // namespace sepic
