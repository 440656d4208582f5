#include "tools/UnicodeInkData.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <optional>
#include <stdexcept>

namespace sepic {
namespace {

constexpr char32_t kCodePointCount = 0x110000;
// The general categories of spaces, separators and format characters, and of marks.
constexpr std::array<std::string_view, 4> kSpaceOrFormatCategories = {"Zs", "Zl", "Zp", "Cf"};
constexpr std::array<std::string_view, 3> kMarkCategories = {"Mn", "Mc", "Me"};
// A name ending so says the glyph is empty: BRAILLE PATTERN BLANK, EGYPTIAN HIEROGLYPH
// FULL BLANK (while BLANK SYMBOL, U+2422, is a visible picture of a blank).
constexpr std::string_view kBlankNameEnding = " BLANK";
constexpr std::string_view kDefaultIgnorable = "Default_Ignorable_Code_Point";
// UnicodeData.txt gives a large block as two lines, "<CJK Ideograph, First>" and "..., Last>".
constexpr std::string_view kRangeFirstEnding = ", First>";
constexpr std::string_view kVersionPrefix = "# DerivedCoreProperties-";
constexpr std::string_view kVersionSuffix = ".txt";

// What the database says of one code point; ClassifyInk's order decides among them.
struct Facts {
  bool spaceOrFormat = false;
  bool ignorable = false;
  bool blankName = false;
  bool mark = false;
};

InkClass Decide(const Facts& facts) {
  if (facts.spaceOrFormat) return InkClass::kSpaceOrFormat;
  if (facts.ignorable || facts.blankName) return InkClass::kInvisible;
  if (facts.mark) return InkClass::kCombiningMark;
  return InkClass::kInk;
}

std::string_view Trim(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// The database's lines one by one, without their comments and blank lines.
template <typename Visit>
void ForEachDataLine(std::string_view text, Visit&& visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    line = Trim(line.substr(0, line.find('#')));
    if (!line.empty()) visit(line);
  }
}

// The fields of a line between semicolons, trimmed.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t semicolon = line.find(';');
    fields.push_back(Trim(line.substr(0, semicolon)));
    if (semicolon == std::string_view::npos) return fields;
    line = line.substr(semicolon + 1);
  }
}

char32_t CodePoint(std::string_view hex, std::string_view line) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (error != std::errc() || end != hex.data() + hex.size() || value >= kCodePointCount) {
    throw std::runtime_error("unreadable code point in: " + std::string(line));
  }
  return value;
}

template <std::size_t N>
bool OneOf(std::string_view value, const std::array<std::string_view, N>& set) {
  for (const std::string_view member : set) {
    if (value == member) return true;
  }
  return false;
}

void ReadUnicodeData(std::string_view text, std::vector<Facts>& facts) {
  constexpr char32_t kNoRange = kCodePointCount;
  char32_t rangeFirst = kNoRange;  // the block a "..., First>" line opened
  ForEachDataLine(text, [&](std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 3) throw std::runtime_error("too few fields in: " + std::string(line));
    const char32_t code = CodePoint(fields[0], line);
    const std::string_view name = fields[1];
    const std::string_view category = fields[2];
    if (name.ends_with(kRangeFirstEnding)) {
      rangeFirst = code;
      return;
    }
    const char32_t first = rangeFirst == kNoRange ? code : rangeFirst;
    rangeFirst = kNoRange;
    for (char32_t c = first; c <= code; ++c) {
      facts[c].spaceOrFormat = OneOf(category, kSpaceOrFormatCategories);
      facts[c].mark = OneOf(category, kMarkCategories);
      facts[c].blankName = name.ends_with(kBlankNameEnding);
    }
  });
}

void ReadDefaultIgnorable(std::string_view text, std::vector<Facts>& facts) {
  ForEachDataLine(text, [&](std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() < 2 || fields[1] != kDefaultIgnorable) return;
    const std::size_t dots = fields[0].find("..");
    const char32_t first = CodePoint(fields[0].substr(0, dots), line);
    const char32_t last =
        dots == std::string_view::npos ? first : CodePoint(fields[0].substr(dots + 2), line);
    for (char32_t c = first; c <= last; ++c) facts[c].ignorable = true;
  });
}

}  // namespace

std::optional<std::string> ReadUnicodeFile(const std::string& directory, const std::string& name) {
  std::ifstream file(directory + "/" + name, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(text).str();
}

std::vector<InkRange> ComputeInkRanges(std::string_view unicodeData, std::string_view derivedCoreProperties) {
  std::vector<Facts> facts(kCodePointCount);
  ReadUnicodeData(unicodeData, facts);
  ReadDefaultIgnorable(derivedCoreProperties, facts);
  std::vector<InkRange> ranges;
  for (char32_t c = 0; c < kCodePointCount; ++c) {
    const InkClass ink = Decide(facts[c]);
    if (ink == InkClass::kInk) continue;
    if (!ranges.empty() && ranges.back().last + 1 == c && ranges.back().ink == ink) {
      ranges.back().last = c;
    } else {
      ranges.push_back({c, c, ink});
    }
  }
  return ranges;
}

std::string UnicodeVersion(std::string_view derivedCoreProperties) {
  const std::string_view firstLine = derivedCoreProperties.substr(0, derivedCoreProperties.find('\n'));
  if (!firstLine.starts_with(kVersionPrefix)) return {};
  std::string_view version = Trim(firstLine.substr(kVersionPrefix.size()));
  if (!version.ends_with(kVersionSuffix)) return {};
  version.remove_suffix(kVersionSuffix.size());
  return std::string(version);
}

}  // namespace sepic
