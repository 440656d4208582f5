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

// The catalog of `language` among its instances.
//   Ex: InLanguage(Language::English, kRussian, kEnglish) -> kEnglish
template <typename Catalog>
constexpr const Catalog& InLanguage(Language language, const Catalog& russian, const Catalog& english) {
  return language == Language::English ? english : russian;
}

}  // namespace sepic
