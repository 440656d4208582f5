#include "web/WebParts.h"

#include <array>
#include <string>
#include <utility>

#include "design/analysis/PartValue.h"
#include "design/analysis/PartsInUse.h"

namespace sepic::web {
namespace {

// The SI prefixes a part box takes, Latin or Cyrillic, as the power of ten each stands
// for; a longer one before any it ends with ("мк" before "к").
struct Prefix {
  std::string_view text;
  int power;
};
constexpr std::array<Prefix, 16> kPrefixes{{{"p", -12},
                                            {"n", -9},
                                            {"u", -6},
                                            {"\u00B5", -6},
                                            {"\u03BC", -6},
                                            {"m", -3},
                                            {"k", 3},
                                            {"M", 6},
                                            {"G", 9},
                                            {"\u043C\u043A", -6},
                                            {"\u043F", -12},
                                            {"\u043D", -9},
                                            {"\u043C", -3},
                                            {"\u043A", 3},
                                            {"\u041C", 6},
                                            {"\u0413", 9}}};

// The unit symbols a part box may end with, Latin or Cyrillic.
std::array<std::string_view, 4> UnitSymbols(Unit unit) {
  switch (unit) {
    case Unit::Henry:
      return {"H", "\u0413\u043D", "", ""};
    case Unit::Farad:
      return {"F", "\u0424", "", ""};
    default:
      return {"\u03A9", "Ohm", "OHM", "\u041E\u043C"};
  }
}

// The unit symbols a loop setting may end with, by the console's name for its value.
struct SettingUnits {
  std::string_view valueName;
  std::array<std::string_view, 4> symbols;
};
constexpr std::array<SettingUnits, 5> kSettingUnits{{
    {"V", {"V", "\u0412", "", ""}},
    {"OHM", {"\u03A9", "Ohm", "OHM", "\u041E\u043C"}},
    {"HZ", {"Hz", "\u0413\u0446", "", ""}},
    {"DEG", {"\u00B0", "deg", "", ""}},
    {"V/S", {"V/s", "\u0412/\u0441", "", ""}},
}};

// The spaces a part's text may have around it and before its prefix: the plain one and
// the no-break ones the page's tables write (U+00A0, U+202F).
constexpr std::array<std::string_view, 3> kSpaces{" ", "\u00A0", "\u202F"};
std::string_view Trimmed(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view space : kSpaces) {
      if (text.starts_with(space)) text.remove_prefix(space.size()), trimmed = true;
      if (text.ends_with(space)) text.remove_suffix(space.size()), trimmed = true;
    }
  }
  return text;
}

// The page's decimal separator (one UTF-16 unit) as UTF-8.
std::string Utf8Of(char16_t unit) {
  std::string out;
  if (unit < 0x80) {
    out += static_cast<char>(unit);
  } else if (unit < 0x800) {
    out += static_cast<char>(0xC0 | (unit >> 6));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  }
  return out;
}

// A text with the page's separator (one, where the text has no point) in place of
// the point the console's rule reads: "4,7u" with "," -> "4.7u".
std::string WithPoint(std::string_view text, char16_t separator) {
  std::string out(text);
  if (separator == u'.' || separator == 0 || out.find('.') != std::string::npos) return out;
  const std::string mark = Utf8Of(separator);
  const std::size_t at = out.find(mark);
  if (at != std::string::npos && out.find(mark, at + mark.size()) == std::string::npos)
    out.replace(at, mark.size(), ".");
  return out;
}

// "22 µH" -> "22e-6"; a text without a prefix or symbol unchanged but for the spaces
// around it; a prefix after an exponent is left for the rule to refuse.
std::string WithoutPrefix(const std::array<std::string_view, 4>& symbols, std::string_view text) {
  text = Trimmed(text);
  for (const std::string_view symbol : symbols) {
    if (!symbol.empty() && text.size() > symbol.size() && text.ends_with(symbol)) {
      text = Trimmed(text.substr(0, text.size() - symbol.size()));
      break;
    }
  }
  for (const Prefix& prefix : kPrefixes) {
    if (text.size() > prefix.text.size() && text.ends_with(prefix.text)) {
      const std::string_view number = Trimmed(text.substr(0, text.size() - prefix.text.size()));
      if (number.find_first_of("eE") != std::string_view::npos) break;
      return std::string(number) + "e" + std::to_string(prefix.power);
    }
  }
  return std::string(text);
}

}  // namespace

PartReading ReadPagePart(std::size_t part, std::string_view text, Language language, char16_t separator) {
  if (Trimmed(text).empty()) return {};
  const PartValue read =
      ReadPartValue(part, WithoutPrefix(UnitSymbols(kPartFields[part].unit), WithPoint(text, separator)));
  if (read.problem == PartProblem::None) return {read.value, {}};
  // The console's words; a text that is no number is told as typed, as the console
  // tells its argument.
  return {std::nullopt, PartRefusal(part, read.problem, text, language)};
}

std::string PageSettingText(std::string_view valueName, std::string_view text, char16_t separator) {
  std::array<std::string_view, 4> symbols{};
  for (const SettingUnits& row : kSettingUnits) {
    if (row.valueName == valueName) symbols = row.symbols;
  }
  return WithoutPrefix(symbols, WithPoint(text, separator));
}

PageParts ReadPageParts(const std::vector<std::string>& texts, Language language, char16_t separator) {
  PageParts parts;
  for (std::size_t i = 0; i < kPartCount; ++i) {
    PartReading reading = ReadPagePart(i, i < texts.size() ? texts[i] : std::string(), language, separator);
    parts.choice[i] = reading.value;
    parts.problems[i] = std::move(reading.problem);
  }
  return parts;
}

}  // namespace sepic::web
