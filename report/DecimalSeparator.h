#pragma once

namespace sepic {

// The decimal separator every rendered number uses; "." until set. Process-wide,
// read and written on the thread that composes reports.
char16_t LocaleDecimalSeparator();
void SetLocaleDecimalSeparator(char16_t separator);

// Sets the separator from the user's locale (see platform/LocaleNumeric.h).
void ReadLocaleDecimalSeparator();

}  // namespace sepic
