#include "cli/VisibleText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/text/UnicodeInk.h"
#include "platform/text/Utf8Character.h"

namespace sepic::cli {
namespace {

constexpr std::string_view kQuoteStart = "$'";
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;

// The C escapes bash's $'...' reads back, for the control characters that have one.
struct NamedEscape {
  char character;
  std::string_view escape;
};
constexpr std::array<NamedEscape, 10> kNamedEscapes = {{
    {'\a', "\\a"},
    {'\b', "\\b"},
    {'\t', "\\t"},
    {'\n', "\\n"},
    {'\v', "\\v"},
    {'\f', "\\f"},
    {'\r', "\\r"},
    {'\x1B', "\\e"},
    {'\\', "\\\\"},
    {'\'', "\\'"},
}};

// A character that would not show as itself: it moves the cursor, starts a terminal
// sequence, or can't be seen (a space other than U+0020, a format character, or one
// the character database draws as nothing, such as a Hangul filler). A space (U+0020)
// shows and stays; a combining mark shows, on the character before it.
bool IsHidden(char32_t c) {
  if (c < 0x20 || c == kDelete || (c >= kFirstC1 && c <= kLastC1)) return true;
  const InkClass ink = ClassifyInk(c);
  return c != U' ' && (ink == InkClass::kSpaceOrFormat || ink == InkClass::kInvisible);
}

bool NeedsQuoting(std::string_view utf8) {
  if (utf8.starts_with(kQuoteStart)) return true;
  while (!utf8.empty()) {
    const std::optional<DecodedCharacter> next = DecodeUtf8(utf8);
    if (!next || IsHidden(next->character)) return true;
    utf8.remove_prefix(next->length);
  }
  return false;
}

void AppendHex(std::string& out, std::string_view prefix, char32_t value, int digits) {
  out += prefix;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
}

}  // namespace

std::string VisibleText(std::string_view utf8) {
  if (!NeedsQuoting(utf8)) return std::string(utf8);
  std::string out(kQuoteStart);
  while (!utf8.empty()) {
    const std::optional<DecodedCharacter> next = DecodeUtf8(utf8);
    if (!next) {  // a byte that is not UTF-8
      AppendHex(out, "\\x", static_cast<unsigned char>(utf8.front()), 2);
      utf8.remove_prefix(1);
      continue;
    }
    const char32_t c = next->character;
    const auto named = std::find_if(kNamedEscapes.begin(), kNamedEscapes.end(),
                                    [c](const NamedEscape& e) { return char32_t(e.character) == c; });
    if (named != kNamedEscapes.end()) {
      out += named->escape;
    } else if (c < 0x20 || c == kDelete) {
      AppendHex(out, "\\x", c, 2);
    } else if (IsHidden(c)) {
      AppendHex(out, c > 0xFFFF ? "\\U" : "\\u", c, c > 0xFFFF ? 8 : 4);
    } else {
      out.append(utf8.substr(0, next->length));
    }
    utf8.remove_prefix(next->length);
  }
  out += '\'';
  return out;
}

std::string ShownArgument(std::string_view argument) {
  return argument.empty() ? std::string("\"\"") : VisibleText(argument);
}

}  // namespace sepic::cli
