#include "report/DecimalSeparator.h"

#include "platform/LocaleNumeric.h"

namespace sepic {
namespace {

char16_t currentSeparator = u'.';

}  // namespace

char16_t LocaleDecimalSeparator() {
  return currentSeparator;
}

void SetLocaleDecimalSeparator(char16_t separator) {
  currentSeparator = separator;
}

void ReadLocaleDecimalSeparator() {
  currentSeparator = UserLocaleDecimalSeparator();
}

}  // namespace sepic
