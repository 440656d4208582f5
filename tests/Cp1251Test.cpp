#include "platform/text/Cp1251.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/text/Utf8Character.h"

namespace sepic {
namespace {

// The character's UTF-8 bytes (AppendUtf8 has its own table test).
std::string Utf8Of(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::string Byte(unsigned b) {
  return std::string(1, static_cast<char>(b));
}

// Bytes and characters taken from the code page's definition, across all of its
// irregular stretches.
struct CodePoint {
  unsigned byte;
  char16_t character;
};
constexpr CodePoint kSamples[] = {
    {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x0402}, {0x82, 0x201A}, {0x88, 0x20AC}, {0x8D, 0x040C},
    {0x8E, 0x040B}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9F, 0x045F}, {0xA0, 0x00A0}, {0xA5, 0x0490},
    {0xA8, u'Ё'},   {0xAD, 0x00AD}, {0xB2, 0x0406}, {0xB4, 0x0491}, {0xB5, 0x00B5}, {0xB8, u'ё'},
    {0xB9, 0x2116}, {0xBF, 0x0457}, {0xC0, u'А'},   {0xDF, u'Я'},   {0xE0, u'а'},   {0xFF, u'я'},
};

TEST(Cp1251Test, SampleCharactersMapBothWays) {
  for (const CodePoint& sample : kSamples) {
    SCOPED_TRACE(sample.byte);
    EXPECT_EQ(Utf16ToCp1251(std::u16string(1, sample.character)), Byte(sample.byte));
    EXPECT_EQ(Utf8ToCp1251(Utf8Of(sample.character)), Byte(sample.byte));
    EXPECT_EQ(Cp1251ToUtf8(Byte(sample.byte)), Utf8Of(sample.character));
  }
}

TEST(Cp1251Test, EveryAssignedByteRoundTrips) {
  for (unsigned b = 0; b < 256; ++b) {
    if (b == 0x98) continue;
    SCOPED_TRACE(b);
    const std::string utf8 = Cp1251ToUtf8(Byte(b));
    EXPECT_NE(utf8, Utf8Of(0xFFFD));
    EXPECT_EQ(Utf8ToCp1251(utf8), Byte(b));
  }
}

TEST(Cp1251Test, UnassignedByteDecodesToReplacementCharacter) {
  // U+FFFD in UTF-8 between the two letters.
  EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");
  EXPECT_EQ(Utf8Of(0xFFFD), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToCp1251(Utf8Of(0xFFFD)), "?");
}

// Every BMP character is either one of the code page's 255 or '?', identically through
// UTF-8 and UTF-16, and the bytes it gets decode back to it.
TEST(Cp1251Test, EncodersAgreeOnTheWholeBasicPlane) {
  std::set<std::string> used;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string viaUtf16 = Utf16ToCp1251(std::u16string(1, static_cast<char16_t>(c)));
    ASSERT_EQ(viaUtf16.size(), 1u) << static_cast<unsigned>(c);
    ASSERT_EQ(Utf8ToCp1251(Utf8Of(c)), viaUtf16) << static_cast<unsigned>(c);
    if (viaUtf16 == "?" && c != u'?') continue;
    ASSERT_EQ(Cp1251ToUtf8(viaUtf16), Utf8Of(c)) << static_cast<unsigned>(c);
    used.insert(viaUtf16);
  }
  EXPECT_EQ(used.size(), 255u);
}

TEST(Cp1251Test, LookAlikeLettersKeepTheirScript) {
  EXPECT_EQ(Utf8ToCp1251("A"), "\x41");
  EXPECT_EQ(Utf8ToCp1251("А"), "\xC0");
  EXPECT_EQ(Utf8ToCp1251("B"), "\x42");
  EXPECT_EQ(Utf8ToCp1251("В"), "\xC2");
  EXPECT_EQ(Utf8ToCp1251("T"), "\x54");
  EXPECT_EQ(Utf8ToCp1251("Т"), "\xD2");
  EXPECT_EQ(Utf8ToCp1251("C"), "\x43");
  EXPECT_EQ(Utf8ToCp1251("С"), "\xD1");
  EXPECT_EQ(Utf8ToCp1251("КПД"), "\xCA\xCF\xC4");
  EXPECT_EQ(Utf8ToCp1251("Гц"), "\xC3\xF6");
  EXPECT_EQ(Utf8ToCp1251("мкФ"), "\xEC\xEA\xD4");
  EXPECT_EQ(Utf8ToCp1251("мкГн"), "\xEC\xEA\xC3\xED");
  EXPECT_EQ(Utf8ToCp1251("Ёё Ее"), "\xA8\xB8\x20\xC5\xE5");
}

TEST(Cp1251Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("caf\xC3\xA9"), "caf?");                                 // é
  EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD!"), "?!");                                 // a CJK ideograph
  EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80x"), "?x");                             // beyond the BMP: one '?'
  EXPECT_EQ(Utf16ToCp1251(u"\u00E9\U0001F600\u0416"), "??\xC6");                  // é, an emoji, Ж
  EXPECT_EQ(Utf16ToCp1251(std::u16string{u'a', char16_t{0xD800}, u'b'}), "a?b");  // lone high
  EXPECT_EQ(Utf16ToCp1251(std::u16string{char16_t{0xDC00}, u'b'}), "?b");         // lone low
  EXPECT_EQ(Utf16ToCp1251(std::u16string{u'b', char16_t{0xD83D}}), "b?");         // cut pair
}

TEST(Cp1251Test, MalformedUtf8GivesOneQuestionMarkPerBadByte) {
  struct Case {
    const char* utf8;
    const char* cp1251;
  };
  const Case cases[] = {
      {"\x80", "?"},  // stray continuation byte
      {"a\xBF\xBF", "a??"},
      {"\xD0", "?"},                      // lead byte at the end
      {"\xD0\x41", "?A"},                 // lead byte without its continuation
      {"\xE2\x82x", "??x"},               // three-byte sequence cut short
      {"\xC0\x80", "??"},                 // overlong NUL
      {"\xE0\x80\x80", "???"},            // overlong three-byte form
      {"\xED\xA0\x80", "???"},            // encoded surrogate
      {"\xF4\x90\x80\x80", "????"},       // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", "?????"},  // five-byte form
      {"\xFF\xFE", "??"},
      {"\xD0\x9F\xD0", "\xCF?"},  // П, then a cut sequence
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
  }
}

TEST(Cp1251Test, EmptyAndEmbeddedNul) {
  EXPECT_EQ(Utf8ToCp1251(""), "");
  EXPECT_EQ(Utf16ToCp1251(u""), "");
  EXPECT_EQ(Cp1251ToUtf8(""), "");
  EXPECT_EQ(Utf8ToCp1251(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
}  // namespace sepic
