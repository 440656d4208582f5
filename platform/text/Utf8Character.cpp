#include "platform/text/Utf8Character.h"

#include <algorithm>
#include <array>

#include "platform/text/UnicodeInk.h"

namespace sepic {

bool IsSpaceOrFormatCharacter(char32_t c) {
  return ClassifyInk(c) == InkClass::kSpaceOrFormat;
}

std::optional<DecodedCharacter> DecodeUtf8(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return DecodedCharacter{lead, 1};
  // The lead byte's form: its length, the bits it carries, and the smallest character
  // of that length (below it the form is overlong).
  struct Form {
    unsigned char mask;
    unsigned char pattern;
    std::size_t length;
    char32_t smallest;
  };
  constexpr std::array<Form, 3> kForms = {
      {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}}};
  const auto form = std::find_if(kForms.begin(), kForms.end(),
                                 [lead](const Form& f) { return (lead & f.mask) == f.pattern; });
  if (form == kForms.end()) return std::nullopt;
  const std::size_t length = form->length;
  const char32_t smallest = form->smallest;
  char32_t c = lead & static_cast<unsigned char>(~form->mask);
  if (utf8.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return DecodedCharacter{c, length};
}

std::optional<char16_t> SingleUtf16Unit(std::string_view utf8) {
  const std::optional<DecodedCharacter> decoded = DecodeUtf8(utf8);
  // DecodeUtf8 refuses surrogates; beyond U+FFFF a character needs two units.
  if (!decoded || decoded->length != utf8.size() || decoded->character > 0xFFFF) return std::nullopt;
  return static_cast<char16_t>(decoded->character);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  constexpr char32_t kReplacementCharacter = 0xFFFD;
  const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (isHigh(utf16[i]) && i + 1 < utf16.size() && isLow(utf16[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (isHigh(utf16[i]) || isLow(utf16[i])) {
      c = kReplacementCharacter;
    }
    AppendUtf8(out, c);
  }
  return out;
}

}  // namespace sepic
