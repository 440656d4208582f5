#pragma once

#include <optional>
#include <string_view>

namespace sepic {

// The one character a UTF-8 text holds, as a single UTF-16 unit: nothing for an empty
// text, several characters, malformed UTF-8, a surrogate or a character beyond U+FFFF.
//   Ex: SingleUtf16Unit(",") -> u','   SingleUtf16Unit("\xD9\xAB") -> u'\u066B'
std::optional<char16_t> SingleUtf16Unit(std::string_view utf8);

}  // namespace sepic
