#pragma once

namespace sepic {

// The decimal separator of the user's numeric locale (LC_ALL / LC_NUMERIC / LANG from
// the environment, whatever setlocale() the process has called). A separator of more
// than one character, or any failure, gives '.'.
char16_t UserLocaleDecimalSeparator();

}  // namespace sepic
