#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/text/Language.h"

namespace sepic {

// What every catalog of texts shares: one instance per language, checked at compile
// time for a text left out, and the instance of the language asked for.

// Whether every text is there: none of `texts` is null. A catalog's static_assert
// names its members with it, so that a text missing in one language stops the build.
//   Ex: NoneMissing({"a", "b"}) -> true   NoneMissing({"a", nullptr}) -> false
constexpr bool NoneMissing(std::initializer_list<const char*> texts) {
  for (const char* text : texts) {
    if (text == nullptr) return false;
  }
  return true;
}
template <std::size_t N>
constexpr bool NoneMissing(const std::array<const char*, N>& texts) {
  for (const char* text : texts) {
    if (text == nullptr) return false;
  }
  return true;
}

// The catalog of `language` among its instances, one per row of kLanguages and in
// their order: a catalog that lacks a language's instance (or has one too many) stops
// the build, so that a language added to kLanguages names every catalog it still needs.
//   Ex: InLanguage(Language::English, kRussian, kEnglish) -> kEnglish
template <typename Catalog, typename... Others>
constexpr const Catalog& InLanguage(Language language, const Catalog& first, const Others&... others) {
  static_assert(1 + sizeof...(Others) == kLanguageCount,
                "a catalog has no instance for a language of kLanguages, or one too many");
  const std::array<const Catalog*, kLanguageCount> instances{&first, &others...};
  return *instances[LanguageIndex(language)];
}

}  // namespace sepic
