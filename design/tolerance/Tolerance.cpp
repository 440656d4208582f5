/*
 * Turns a tolerance's text into fractions or absolute amounts, resolves a name to the field it
 * varies, and checks that the resulting range is allowed. A ToleranceTarget is a kind plus an
 * index into that kind's own table, and values are read and written through the member pointer
 * stored there. An index means nothing without its kind, so targets are to be taken from
 * FindToleranceTarget.
 */
#include "design/tolerance/Tolerance.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sepic {
namespace {

constexpr std::string_view kPlusMinus = "\xC2\xB1";  // U+00B1
constexpr std::string_view kMicro = "\xC2\xB5";      // U+00B5
constexpr char kSpecWords[] = "takes ±T%, -A%+B% or ±X (an absolute amount), not ";

struct Prefix {
  std::string_view symbol;
  double scale;
};
constexpr Prefix kPrefixes[] = {{"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {kMicro, 1e-6},
                                {"m", 1e-3},  {"k", 1e3},  {"M", 1e6},  {"G", 1e9}};

// One amount: a number at or above 0, then "%" or an optional SI prefix.
struct Amount {
  double value = 0;
  bool percent = false;
};

// Strips one suffix, then requires the rest to be a whole number with nothing left over: "20%" ->
// 0.2 percent, "5m" -> 5 * 1e-3 = 0.005, "5m%" -> nothing.
std::optional<Amount> ReadAmount(std::string_view text) {
  Amount amount;
  double scale = 1;
  if (text.ends_with('%')) {
    amount.percent = true;
    text.remove_suffix(1);
  } else {
    for (const Prefix& prefix : kPrefixes) {
      if (text.size() > prefix.symbol.size() && text.ends_with(prefix.symbol)) {
        scale = prefix.scale;
        text.remove_suffix(prefix.symbol.size());
        break;
      }
    }
  }
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars takes "inf", "nan" and a leading minus, and stops without an error at the first
  // character it can't use, hence the separate tests. The sign test also refuses "-0", which isn't
  // below 0.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) ||
      number < 0 || text.front() == '-' || text.front() == '+') {
    return std::nullopt;
  }
  amount.value = amount.percent ? number / 100 : number * scale;
  return amount;
}

std::optional<ToleranceSpec> ReadSpec(std::string_view text) {
  if (text.starts_with(kPlusMinus) || text.starts_with("+-")) {
    text.remove_prefix(text.starts_with("+-") ? 2 : kPlusMinus.size());
    const std::optional<Amount> both = ReadAmount(text);
    if (!both) return std::nullopt;
    return ToleranceSpec{both->value, both->value, !both->percent};
  }
  if (!text.starts_with('-')) return std::nullopt;
  const std::size_t plus = text.find('+');
  if (plus == std::string_view::npos) return std::nullopt;
  // The text starts with '-', so plus is at least 1 and the length can't wrap; "-+5%" gives an
  // empty amount, which ReadAmount refuses.
  const std::optional<Amount> below = ReadAmount(text.substr(1, plus - 1));
  const std::optional<Amount> above = ReadAmount(text.substr(plus + 1));
  // One flag covers both sides, so "-20%+5m" is refused.
  if (!below || !above || below->percent != above->percent) return std::nullopt;
  return ToleranceSpec{below->value, above->value, !below->percent};
}

}  // namespace

std::optional<ToleranceSpec> ParseToleranceSpec(std::string_view text, std::string& why) {
  std::optional<ToleranceSpec> spec = ReadSpec(text);
  if (!spec) why = kSpecWords;
  return spec;
}

std::optional<ToleranceTarget> FindToleranceTarget(std::string_view name) {
  for (std::size_t i = 0; i < kPartFields.size(); ++i) {
    if (name == kPartFields[i].name) return ToleranceTarget{TargetKind::Part, i};
  }
  // kToleratedInputs says which inputs qualify, but the index returned is the place in
  // kInputFields, the table TargetValue and SetTargetValue use.
  for (const char* input : kToleratedInputs) {
    if (name != input) continue;
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
      if (name == kInputFields[i].name) return ToleranceTarget{TargetKind::Input, i};
    }
  }
  for (std::size_t i = 0; i < kPartDataFields.size(); ++i) {
    if (name == kPartDataFields[i].name) return ToleranceTarget{TargetKind::PartData, i};
  }
  return std::nullopt;
}

std::string ToleranceTargetNames() {
  std::string names;
  const auto add = [&](const char* name) { names += (names.empty() ? "" : ", ") + std::string(name); };
  for (const PartField& part : kPartFields) add(part.name);
  for (const char* input : kToleratedInputs) add(input);
  for (const PartDataField& field : kPartDataFields) add(field.name);
  return names;
}

std::optional<double> TargetValue(const NominalStage& stage, ToleranceTarget target) {
  switch (target.kind) {
    case TargetKind::Part:
      return stage.parts.*kPartFields[target.index].member;
    case TargetKind::Input:
      return stage.inputs.*kInputFields[target.index].member;
    case TargetKind::PartData:
      return stage.data.*kPartDataFields[target.index].member;
  }
  return std::nullopt;
}

void SetTargetValue(NominalStage& stage, ToleranceTarget target, double value) {
  switch (target.kind) {
    case TargetKind::Part:
      stage.parts.*kPartFields[target.index].member = value;
      break;
    case TargetKind::Input:
      stage.inputs.*kInputFields[target.index].member = value;
      break;
    case TargetKind::PartData:
      stage.data.*kPartDataFields[target.index].member = value;
      break;
  }
}

// Both below and above are fractions of nominal here, so an absolute spec has to be divided by it
// first: ±5m on 0.02 is 0.25 each way.
std::string ToleranceRangeProblem(ToleranceTarget target, double nominal, double below, double above) {
  bool zeroAllowed = true;
  double highest = INFINITY;
  const char* name = "";
  switch (target.kind) {
    case TargetKind::Part:
      name = kPartFields[target.index].name;
      zeroAllowed = kPartFields[target.index].floor == PartFloor::ZeroOrAbove;
      break;
    case TargetKind::Input:
      name = kInputFields[target.index].name;
      zeroAllowed = std::string_view(name) != "F";
      break;
    case TargetKind::PartData:
      name = kPartDataFields[target.index].name;
      zeroAllowed = kPartDataFields[target.index].lowestAllowed;
      highest = kPartDataFields[target.index].highest;
      break;
  }
  // For a positive nominal, a fraction of exactly 1 brings the low end to 0, and more than 1 makes
  // it negative.
  if (below > 1 || (!zeroAllowed && below >= 1)) {
    return std::string("takes ") + name + (zeroAllowed ? " below 0" : " to 0 or below") +
           ": the tolerance must stay " + (zeroAllowed ? "at or under" : "under") + " 100 %";
  }
  // The bound itself is excluded, and the negated test also refuses a NaN. With highest 1, a
  // nominal of 0.95 passes at above 0.05 (0.9975) and fails at 0.1 (1.045).
  if (!(nominal * (1 + above) < highest))
    return std::string("takes ") + name + " to its upper bound or above";
  return {};
}

}  // namespace sepic
