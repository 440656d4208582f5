#include "platform/text/Cp1251.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/text/Utf8Character.h"

namespace sepic {
namespace {

constexpr unsigned char kReplacement = '?';
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char16_t kUnassigned = 0;  // never a key: code points below 0x80 are ASCII

// The characters of bytes 0x80-0xFF. Rows hold 16 bytes each; 0x98 is the code
// page's one unassigned byte; 0xC0-0xFF are the 64 letters U+0410-U+044F in order.
constexpr std::array<char16_t, 128> kHighHalf{{
    // 0x80: Ђ Ѓ ‚ ѓ „ … † ‡ € ‰ Љ ‹ Њ Ќ Ћ Џ
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    // 0x90: ђ ‘ ’ “ ” • – — (unassigned) ™ љ › њ ќ ћ џ
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    kUnassigned,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    // 0xA0: no-break space Ў ў Ј ¤ Ґ ¦ § Ё © Є « ¬ soft hyphen ® Ї
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    // 0xB0: ° ± І і ґ µ ¶ · ё № є » ј Ѕ ѕ ї
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
    // 0xC0: А ... Я
    0x0410,
    0x0411,
    0x0412,
    0x0413,
    0x0414,
    0x0415,
    0x0416,
    0x0417,
    0x0418,
    0x0419,
    0x041A,
    0x041B,
    0x041C,
    0x041D,
    0x041E,
    0x041F,
    0x0420,
    0x0421,
    0x0422,
    0x0423,
    0x0424,
    0x0425,
    0x0426,
    0x0427,
    0x0428,
    0x0429,
    0x042A,
    0x042B,
    0x042C,
    0x042D,
    0x042E,
    0x042F,
    // 0xE0: а ... я
    0x0430,
    0x0431,
    0x0432,
    0x0433,
    0x0434,
    0x0435,
    0x0436,
    0x0437,
    0x0438,
    0x0439,
    0x043A,
    0x043B,
    0x043C,
    0x043D,
    0x043E,
    0x043F,
    0x0440,
    0x0441,
    0x0442,
    0x0443,
    0x0444,
    0x0445,
    0x0446,
    0x0447,
    0x0448,
    0x0449,
    0x044A,
    0x044B,
    0x044C,
    0x044D,
    0x044E,
    0x044F,
}};

// The byte of one Unicode code point, or '?' when the code page lacks it.
char EncodeCodePoint(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // The 64 letters, nearly every character of our Russian texts, without the search.
  if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] != kUnassigned && kHighHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return static_cast<char>(kReplacement);
}

}  // namespace

std::string Utf8ToCp1251(std::string utf8) {
  std::size_t written = 0;  // never ahead of the character being read
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<DecodedCharacter> decoded = DecodeUtf8(std::string_view(utf8).substr(i));
    if (!decoded) {
      utf8[written++] = static_cast<char>(kReplacement);
      ++i;
    } else {
      utf8[written++] = EncodeCodePoint(decoded->character);
      i += decoded->length;
    }
  }
  utf8.resize(written);
  return utf8;
}

std::string Utf16ToCp1251(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      ++i;  // a character beyond the BMP: the code page has none of them
      out += static_cast<char>(kReplacement);
    } else if (high || low) {
      out += static_cast<char>(kReplacement);
    } else {
      out += EncodeCodePoint(unit);
    }
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (const char byte : cp1251) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80) {
      out += byte;
    } else {
      const char16_t c = kHighHalf[b - 0x80];
      AppendUtf8(out, c == kUnassigned ? kReplacementCharacter : c);
    }
  }
  return out;
}

}  // namespace sepic
