#include "platform/text/Utf8Character.h"

#include <gtest/gtest.h>

#include <string>

namespace sepic {
namespace {

// Each length's first and last character, and characters the report and the window use.
TEST(Utf8CharacterTest, AppendUtf8WritesEachCharactersBytes) {
  struct Case {
    char32_t character;
    const char* bytes;
    std::size_t length;
  };
  const Case cases[] = {
      {U'\0', "\0", 1},
      {U'A', "A", 1},
      {0x7F, "\x7F", 1},
      {0x80, "\xC2\x80", 2},
      {U'Ж', "\xD0\x96", 2},
      {0x7FF, "\xDF\xBF", 2},
      {0x800, "\xE0\xA0\x80", 3},
      {U'€', "\xE2\x82\xAC", 3},
      {0xFFFD, "\xEF\xBF\xBD", 3},
      {0xFFFF, "\xEF\xBF\xBF", 3},
      {0x10000, "\xF0\x90\x80\x80", 4},
      {U'𝐀', "\xF0\x9D\x90\x80", 4},
      {0x10FFFF, "\xF4\x8F\xBF\xBF", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.character));
    std::string out;
    AppendUtf8(out, c.character);
    EXPECT_EQ(out, std::string(c.bytes, c.length));
  }
}

TEST(Utf8CharacterTest, AppendUtf8KeepsWhatIsThere) {
  std::string out = "12";
  AppendUtf8(out, 0x066B);
  AppendUtf8(out, U'5');
  EXPECT_EQ(out,
            "12\xD9\xAB"
            "5");
}

}  // namespace
}  // namespace sepic
