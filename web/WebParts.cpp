#include "web/WebParts.h"

#include <array>
#include <string>
#include <utility>

#include "design/analysis/PartValue.h"
#include "design/analysis/PartsInUse.h"

namespace sepic::web {
namespace {

// The SI prefixes a part box takes, as the power of ten each stands for.
struct Prefix {
  std::string_view text;
  int power;
};
constexpr std::array<Prefix, 9> kPrefixes{{
    {"p", -12}, {"n", -9}, {"u", -6}, {"\u00B5", -6}, {"\u03BC", -6}, {"m", -3}, {"k", 3}, {"M", 6}, {"G", 9}}};

// The unit symbols a part box may end with, Latin or Cyrillic.
std::array<std::string_view, 4> UnitSymbols(Unit unit) {
  switch (unit) {
    case Unit::Henry: return {"H", "\u0413\u043D", "", ""};
    case Unit::Farad: return {"F", "\u0424", "", ""};
    default: return {"\u03A9", "Ohm", "OHM", "\u041E\u043C"};
  }
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// "22 µH" -> "22e-6"; a text without a prefix or symbol unchanged but for the spaces
// around it; a prefix after an exponent is left for the rule to refuse.
std::string WithoutPrefix(std::size_t part, std::string_view text) {
  text = Trimmed(text);
  for (const std::string_view symbol : UnitSymbols(kPartFields[part].unit)) {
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

PartReading ReadPagePart(std::size_t part, std::string_view text, Language language) {
  if (Trimmed(text).empty()) return {};
  const PartValue read = ReadPartValue(part, WithoutPrefix(part, text));
  if (read.problem == PartProblem::None) return {read.value, {}};
  // The console's words; a text that is no number is told as typed, as the console
  // tells its argument.
  return {std::nullopt, PartRefusal(part, read.problem, text, language)};
}

PageParts ReadPageParts(const std::vector<std::string>& texts, Language language) {
  PageParts parts;
  for (std::size_t i = 0; i < kPartCount; ++i) {
    PartReading reading = ReadPagePart(i, i < texts.size() ? texts[i] : std::string(), language);
    parts.choice[i] = reading.value;
    parts.problems[i] = std::move(reading.problem);
  }
  return parts;
}

}  // namespace sepic::web
