#pragma once

#include <string>
#include <string_view>

namespace sepic {

// Windows-1251, the report's 8-bit code page: ASCII as is, Cyrillic and the
// code page's signs as their single bytes.

// UTF-8 -> Windows-1251. A character the code page lacks becomes '?'; a malformed
// UTF-8 sequence becomes one '?' per bad byte. Every character becomes one byte, never
// more than its UTF-8 form, so the text is converted in its own storage: a report
// handed over whole needs no second buffer.
std::string Utf8ToCp1251(std::string utf8);
// UTF-16 -> Windows-1251, with the same replacement.
std::string Utf16ToCp1251(std::u16string_view utf16);
// Windows-1251 -> UTF-8 (every byte has a character except 0x98, which becomes U+FFFD).
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace sepic
