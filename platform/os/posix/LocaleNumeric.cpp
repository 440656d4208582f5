#include "platform/os/LocaleNumeric.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <string_view>

#include "platform/text/Utf8Character.h"

namespace sepic {
namespace {

constexpr char16_t kFallbackSeparator = u'.';

// The numeric locale the environment names, as setlocale(LC_NUMERIC, "") would pick it.
std::string_view NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

// The C and POSIX locales (C.UTF-8 included) write "."; knowing that saves loading
// the locale archive on every start.
bool IsPlainCLocale(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

}  // namespace

char16_t UserLocaleDecimalSeparator() {
  if (IsPlainCLocale(NumericLocaleName())) return kFallbackSeparator;
  // A locale object of its own: the process's setlocale() state is neither read nor changed.
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return kFallbackSeparator;
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  const char16_t separator =
      radix != nullptr ? SingleUtf16Unit(radix).value_or(kFallbackSeparator) : kFallbackSeparator;
  freelocale(user);
  return separator;
}

}  // namespace sepic
