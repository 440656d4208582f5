#include "platform/LocaleNumeric.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace sepic {
namespace {

constexpr char16_t kFallbackSeparator = u'.';

// The one character a UTF-8 radix text holds, if it holds exactly one and that fits a
// single UTF-16 unit; anything else (several characters, bad UTF-8) gives the fallback.
char16_t SingleCharacter(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::size_t length = std::strlen(text);
  if (length == 1 && bytes[0] < 0x80) return bytes[0];
  // Two- and three-byte sequences cover U+0080..U+FFFF; surrogates don't count.
  if (length == 2 && (bytes[0] & 0xE0) == 0xC0 && (bytes[1] & 0xC0) == 0x80) {
    const char16_t unit = static_cast<char16_t>(((bytes[0] & 0x1F) << 6) | (bytes[1] & 0x3F));
    return unit >= 0x80 ? unit : kFallbackSeparator;
  }
  if (length == 3 && (bytes[0] & 0xF0) == 0xE0 && (bytes[1] & 0xC0) == 0x80 && (bytes[2] & 0xC0) == 0x80) {
    const char16_t unit =
        static_cast<char16_t>(((bytes[0] & 0x0F) << 12) | ((bytes[1] & 0x3F) << 6) | (bytes[2] & 0x3F));
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    return unit >= 0x800 && !surrogate ? unit : kFallbackSeparator;
  }
  return kFallbackSeparator;
}

}  // namespace

char16_t UserLocaleDecimalSeparator() {
  // A locale object of its own: the process's setlocale() state is neither read nor changed.
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return kFallbackSeparator;
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  const char16_t separator = radix != nullptr ? SingleCharacter(radix) : kFallbackSeparator;
  freelocale(user);
  return separator;
}

}  // namespace sepic
