#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sepic {

// The one character a UTF-8 text holds, as a single UTF-16 unit: nothing for an empty
// text, several characters, malformed UTF-8, a surrogate or a character beyond U+FFFF.
//   Ex: SingleUtf16Unit(",") -> u','   SingleUtf16Unit("\xD9\xAB") -> u'\u066B'
std::optional<char16_t> SingleUtf16Unit(std::string_view utf8);

// Appends the character's UTF-8 bytes (1 to 4).
//   Ex: AppendUtf8(out, U'\u0416') appends "\xD0\x96"
void AppendUtf8(std::string& out, char32_t c);

// UTF-16 -> UTF-8; a surrogate without its partner becomes U+FFFD.
//   Ex: Utf16ToUtf8(u"12\u066B5") -> "12\xD9\xAB5"
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace sepic
