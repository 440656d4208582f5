#include "platform/os/LocaleNumeric.h"

#include <windows.h>

namespace sepic {
namespace {

constexpr char16_t kFallbackSeparator = u'.';
// One character and its terminator: a decimal symbol of two or three characters does
// not fit, the call fails, and the separator is ".".
constexpr int kSeparatorBufferUnits = 2;

}  // namespace

char16_t UserLocaleDecimalSeparator() {
  wchar_t buffer[kSeparatorBufferUnits] = {};
  if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer, kSeparatorBufferUnits) > 0 &&
      buffer[0] != L'\0') {
    return static_cast<char16_t>(buffer[0]);
  }
  return kFallbackSeparator;
}

}  // namespace sepic
