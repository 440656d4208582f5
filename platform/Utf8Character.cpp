#include "platform/Utf8Character.h"

namespace sepic {

std::optional<char16_t> SingleUtf16Unit(std::string_view utf8) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
  if (utf8.size() == 1 && byte(0) < 0x80) return char16_t(byte(0));
  // Two- and three-byte sequences cover U+0080..U+FFFF; overlong forms don't count.
  if (utf8.size() == 2 && (byte(0) & 0xE0) == 0xC0 && continuation(1)) {
    const auto unit = char16_t(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    if (unit >= 0x80) return unit;
  }
  if (utf8.size() == 3 && (byte(0) & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    const auto unit = char16_t(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
    if (unit >= 0x800 && (unit < 0xD800 || unit > 0xDFFF)) return unit;
  }
  return std::nullopt;
}

}  // namespace sepic
