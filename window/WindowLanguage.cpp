#include "window/WindowLanguage.h"

#include <optional>
#include <string_view>

namespace sepic {

Language WindowLanguage(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--lang";
  std::optional<Language> language;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kOption && i + 1 < argc) {
      language = LanguageFromCode(argv[++i]);
    } else if (argument.starts_with(kOption) && argument.substr(kOption.size()).starts_with('=')) {
      language = LanguageFromCode(argument.substr(kOption.size() + 1));
    }
  }
  return language.value_or(kDefaultLanguage);
}

}  // namespace sepic
