#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace sepic {

// The language a user reads: Russian is the window's own and the default everywhere;
// English is its translation. It travels as an argument, as the decimal separator does,
// to every function that makes a text a user reads; each layer keeps its texts in one
// catalog per language, its instances in the order of kLanguages (InLanguage in
// TextCatalog.h picks one and stops the build when a language has none).
enum class Language { Russian, English };

// One row per language, in the order of Language: what every front end knows of it.
struct LanguageRow {
  Language language;
  std::string_view code;     // as the console's --lang, the window's and the page's link write it
  std::string_view ownName;  // the language in its own words, as a switch between them shows it
  std::string_view
      locale;  // whose translations the window's standard buttons take; "" for the toolkit's own English
};

inline constexpr auto kLanguages = std::to_array<LanguageRow>({
    {Language::Russian, "ru", "Русский", "ru_RU"},
    {Language::English, "en", "English", ""},
});
inline constexpr std::size_t kLanguageCount = kLanguages.size();

static_assert(
    [] {
      for (std::size_t i = 0; i < kLanguageCount; ++i) {
        if (static_cast<std::size_t>(kLanguages[i].language) != i || kLanguages[i].code.empty()) return false;
        for (std::size_t j = 0; j < i; ++j) {
          if (kLanguages[j].code == kLanguages[i].code) return false;
        }
      }
      return true;
    }(),
    "a row of kLanguages is out of the order of Language, has no code or repeats one");

inline constexpr Language kDefaultLanguage = Language::Russian;

// The language's place in kLanguages, where every catalog keeps its instance.
//   Ex: LanguageIndex(Language::English) -> 1
constexpr std::size_t LanguageIndex(Language language) {
  return static_cast<std::size_t>(language);
}

// The language's row.
//   Ex: LanguageRowOf(Language::Russian).ownName -> "Русский"
constexpr const LanguageRow& LanguageRowOf(Language language) {
  return kLanguages[LanguageIndex(language)];
}

// The language's code as the console's --lang and the page's link write it.
//   Ex: LanguageCode(Language::English) -> "en"
constexpr std::string_view LanguageCode(Language language) {
  return LanguageRowOf(language).code;
}

// The language a code names, exactly one of kLanguages' codes; nothing for any other text.
//   Ex: LanguageFromCode("en") -> English   LanguageFromCode("EN") -> nullopt
constexpr std::optional<Language> LanguageFromCode(std::string_view code) {
  for (const LanguageRow& row : kLanguages) {
    if (row.code == code) return row.language;
  }
  return std::nullopt;
}

// Every code, in the order of kLanguages, joined by `separator`, with its NUL.
//   Ex: JoinedLanguageCodes<'|'>().data() -> "ru|en"
template <char separator>
constexpr auto JoinedLanguageCodes() {
  constexpr std::size_t size = [] {
    std::size_t bytes = 0;
    for (const LanguageRow& row : kLanguages) bytes += row.code.size() + 1;
    return bytes;
  }();
  std::array<char, size> joined{};
  std::size_t end = 0;
  for (const LanguageRow& row : kLanguages) {
    if (end > 0) joined[end++] = separator;
    for (const char c : row.code) joined[end++] = c;
  }
  return joined;
}

}  // namespace sepic
