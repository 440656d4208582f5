#include "cli/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace sepic::cli {
namespace {

struct Case {
  std::string text;
  std::string shown;
};

TEST(VisibleText, ShowsEveryCharacterAsItselfOrAsAnEscape) {
  const Case cases[] = {
      {"/tmp/отчёт 1/sepic.txt", "/tmp/отчёт 1/sepic.txt"},  // spaces and Cyrillic show as they are
      {"C:\\a'b\\", "C:\\a'b\\"},                            // so do backslashes and quotes
      {"", ""},
      {"x\r\xD0\xA1\xD1\x84/fake/", "$'x\\r\xD0\xA1\xD1\x84/fake/'"},  // a return can't hide what came before
      {"a\x1B[31mb\x1B]0;t\a", "$'a\\e[31mb\\e]0;t\\a'"},              // no colour, no title
      {"a\nb\tc\bd\ve\ff", "$'a\\nb\\tc\\bd\\ve\\ff'"},
      {std::string("a\0b", 3), "$'a\\x00b'"},
      {"\x01\x7F", "$'\\x01\\x7F'"},
      {"it's\r\\", "$'it\\'s\\r\\\\'"},  // inside the quotes, quote and backslash escaped
      {"\xC2\x9B"
       "31m",
       "$'\\u009B31m'"},  // a C1 control (CSI)
      {"a\xE2\x80\xAE"
       "cba",
       "$'a\\u202Ecba'"},  // a right-to-left override
      {"a\xE2\x80\xA8"
       "b",
       "$'a\\u2028b'"},  // a line separator
      {"1\xE2\x80\x8B"
       "2\xEF\xBB\xBF",
       "$'1\\u200B2\\uFEFF'"},                 // zero-width space, byte order mark
      {"\xF3\xA0\x80\x81", "$'\\U000E0001'"},  // a language tag
      {"a\xE3\x85\xA4"
       "b\xE2\xA0\x80",
       "$'a\\u3164b\\u2800'"},  // a Hangul filler, the braille blank
      {"a\xCD\x8F"
       "b\xEF\xB8\x8F",
       "$'a\\u034Fb\\uFE0F'"},          // default-ignorable: no glyph at all
      {"e\xCC\x81", "e\xCC\x81"},       // a combining mark shows, on its letter
      {"a\xFF\xD0", "$'a\\xFF\\xD0'"},  // bytes that are not UTF-8
      {"\xC0\xAF", "$'\\xC0\\xAF'"},    // an overlong '/'
      {"$'x'", "$'$\\'x\\''"},          // looks quoted: quoted for real
      {"a$'x'", "a$'x'"},
  };
  for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace sepic::cli
