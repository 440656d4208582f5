#include "platform/text/UnicodeInk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/UnicodeInkTable.h"
#include "tools/UnicodeInkData.h"

namespace sepic {

bool operator==(const InkRange& a, const InkRange& b) {
  return a.first == b.first && a.last == b.last && a.ink == b.ink;
}

void PrintTo(const InkRange& range, std::ostream* out) {
  *out << std::hex << "{U+" << int(range.first) << "..U+" << int(range.last) << ", " << int(range.ink) << "}";
}

namespace {

using enum InkClass;

// The characters a decimal separator was seen to pass as, each at the edge of its range,
// and the characters beside them that draw ink.
TEST(UnicodeInkTest, ClassifiesByProperty) {
  const struct {
    char32_t c;
    InkClass ink;
    const char* why;
  } rows[] = {
      {U'\u200B', kSpaceOrFormat, "zero-width space (Cf)"},
      {U'\u00AD', kSpaceOrFormat, "soft hyphen: Cf before default-ignorable"},
      {U'\u034F', kInvisible, "combining grapheme joiner: default-ignorable before Mn"},
      {U'\uFE00', kInvisible, "first variation selector"},
      {U'\uFE0F', kInvisible, "last variation selector"},
      {U'\uFE10', kInk, "presentation form after the variation selectors"},
      {U'\u180B', kInvisible, "Mongolian free variation selector"},
      {U'\u17B4', kInvisible, "Khmer inherent vowel"},
      {U'\u115F', kInvisible, "Hangul choseong filler (Lo, default-ignorable)"},
      {U'\u1160', kInvisible, "Hangul jungseong filler"},
      {U'\u1161', kInk, "the jamo after the filler"},
      {U'\u3164', kInvisible, "Hangul filler"},
      {U'\uFFA0', kInvisible, "halfwidth Hangul filler"},
      {U'\u2800', kInvisible, "braille pattern blank: named BLANK"},
      {U'\u2801', kInk, "braille dot 1"},
      {U'\u2422', kInk, "BLANK SYMBOL draws a glyph"},
      {U'\u0300', kCombiningMark, "combining grave accent (Mn)"},
      {U'\u036F', kCombiningMark, "last combining diacritic"},
      {U'\u0903', kCombiningMark, "Devanagari visarga (Mc)"},
      {U'\u20DD', kCombiningMark, "combining enclosing circle (Me)"},
      {U'\U000E0100', kInvisible, "variation selector 17, beyond the BMP"},
      {U'\U0010FFFF', kInk, "the last code point"},
      {U',', kInk, "comma"},
      {U'\u066B', kInk, "Arabic decimal separator"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ClassifyInk(row.c), row.ink) << row.why;
  }
}

// The generator's rule on a small database: the block of a First/Last pair, the order
// of the classes, a blank name as a whole word, adjacent ranges of one class merged.
TEST(UnicodeInkTest, ComputesRangesFromTheDatabase) {
  const std::string unicodeData =
      "00AD;SOFT HYPHEN;Cf;0;BN;;;;;N;;;;;\n"
      "0300;COMBINING GRAVE ACCENT;Mn;230;NSM;;;;;N;;;;;\n"
      "0301;COMBINING ACUTE ACCENT;Mn;230;NSM;;;;;N;;;;;\n"
      "034F;COMBINING GRAPHEME JOINER;Mn;0;NSM;;;;;N;;;;;\n"
      "2422;BLANK SYMBOL;So;0;ON;;;;;N;;;;;\n"
      "2800;BRAILLE PATTERN BLANK;So;0;L;;;;;N;;;;;\n"
      "2801;BRAILLE PATTERN DOTS-1;So;0;L;;;;;N;;;;;\n"
      "E000;<Private Use, First>;Co;0;L;;;;;N;;;;;\n"
      "F8FF;<Private Use, Last>;Co;0;L;;;;;N;;;;;\n"
      "F0000;<Plane 15 Format, First>;Cf;0;L;;;;;N;;;;;\n"
      "F0002;<Plane 15 Format, Last>;Cf;0;L;;;;;N;;;;;\n";
  const std::string derived =
      "# DerivedCoreProperties-15.0.0.txt\n"
      "00AD          ; Default_Ignorable_Code_Point # Cf       SOFT HYPHEN\n"
      "034F          ; Default_Ignorable_Code_Point # Mn       COMBINING GRAPHEME JOINER\n"
      "0350..0351    ; Default_Ignorable_Code_Point # made up: a range\n"
      "0041          ; Alphabetic # another property\n";
  const std::vector<InkRange> expected = {
      {0x00AD, 0x00AD, kSpaceOrFormat}, {0x0300, 0x0301, kCombiningMark},   {0x034F, 0x0351, kInvisible},
      {0x2800, 0x2800, kInvisible},     {0xF0000, 0xF0002, kSpaceOrFormat},
  };
  EXPECT_EQ(ComputeInkRanges(unicodeData, derived), expected);
  EXPECT_EQ(UnicodeVersion(derived), "15.0.0");
  EXPECT_THROW(ComputeInkRanges("XYZ;NAME;Mn\n", ""), std::runtime_error);
  EXPECT_THROW(ComputeInkRanges("", "110000 ; Default_Ignorable_Code_Point\n"), std::runtime_error);
}

// The committed table is what the generator makes of the system's database (Debian's
// unicode-data) of the same version: fails when platform/text/UnicodeInkTable.cpp is
// stale (rebuild it with the update_unicode_ink target).
TEST(UnicodeInkTest, TheTableIsTheDatabases) {
  const std::optional<std::string> unicodeData = ReadUnicodeFile(kSystemUnicodeDirectory, "UnicodeData.txt");
  const std::optional<std::string> derived =
      ReadUnicodeFile(kSystemUnicodeDirectory, "DerivedCoreProperties.txt");
  if (!unicodeData || !derived)
    GTEST_SKIP() << "no Unicode character database in " << kSystemUnicodeDirectory;
  if (UnicodeVersion(*derived) != kUnicodeInkVersion) {
    GTEST_SKIP() << "the system's database is Unicode " << UnicodeVersion(*derived) << ", the table's "
                 << kUnicodeInkVersion;
  }
  const std::vector<InkRange> computed = ComputeInkRanges(*unicodeData, *derived);
  EXPECT_EQ(std::vector<InkRange>(kInkRanges.begin(), kInkRanges.end()), computed);
}

// ClassifyInk's binary search needs ranges in order that don't overlap, whatever the
// database says.
TEST(UnicodeInkTest, TheTableIsOrdered) {
  for (std::size_t i = 0; i < kInkRanges.size(); ++i) {
    EXPECT_LE(kInkRanges[i].first, kInkRanges[i].last) << i;
    EXPECT_NE(kInkRanges[i].ink, kInk) << i;
    if (i > 0) {
      EXPECT_LT(kInkRanges[i - 1].last, kInkRanges[i].first) << i;
    }
  }
}

}  // namespace
}  // namespace sepic
