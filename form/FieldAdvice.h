#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignInputs.h"
#include "design/ParseNumber.h"
#include "platform/text/Language.h"
#include "platform/text/TextCatalog.h"

// What a window can say at its fields beyond how each text was read (the window's
// rule, ParseNumber, stays the value): which field to change for a fault whose quantity
// comes straight from fields, what a text with an SI prefix or a unit probably meant,
// and the inputs that contradict each other. The page shows all three beside the fields.
namespace sepic {

// --- The fields behind a fault's quantity ------------------------------------------------

// A quantity of the design and the fields that feed it directly, the ones to change
// when it faults (a division by an empty Vin_min faults in Ai_min). A quantity not in
// the table is said by its name alone.
struct FaultFields {
  const char* quantity;
  std::array<const char*, 2> fields;  // nullptr after the last
};

inline constexpr auto kFaultFields = std::to_array<FaultFields>({
    {"Ai_min", {"Vin_min", nullptr}},
    {"Ai_typ", {"Vin_typ", nullptr}},
    {"Ai_max", {"Vin_max", nullptr}},
    {"Aa_min", {"Vin_min", nullptr}},
    {"Aa_typ", {"Vin_typ", nullptr}},
    {"Aa_max", {"Vin_max", nullptr}},
    {"Al_min", {"Vin_min", nullptr}},
    {"Al_typ", {"Vin_typ", nullptr}},
    {"Al_max", {"Vin_max", nullptr}},
    {"KPD_min", {"Vin_min", nullptr}},
    {"KPD_typ", {"Vin_typ", nullptr}},
    {"KPD_max", {"Vin_max", nullptr}},
    {"Cp", {"Gcp", "F"}},
    {"L1", {"Iout", "F"}},
    {"L2", {"Iout", "F"}},
    {"IL1sat", {"Iout", "F"}},
    {"IL2sat", {"Iout", "F"}},
    {"Cout", {"dVout", "F"}},
    {"Cin", {"dVout", "F"}},
    {"Pcp", {"Rcp", "Iout"}},
    {"Psw", {"Rsw", "Iout"}},
    {"Prl1", {"RL1", "Iout"}},
    {"Prl2", {"RL2", "Iout"}},
    {"Pd1", {"Vd", "Iout"}},
});

// The place in kInputFields of the field named `name`, or kInputCount.
constexpr std::size_t FieldIndex(std::string_view name) {
  std::size_t i = 0;
  while (i < kInputCount && name != kInputFields[i].name) ++i;
  return i;
}

static_assert(
    [] {
      for (const FaultFields& row : kFaultFields) {
        if (row.fields[0] == nullptr) return false;
        for (const char* field : row.fields) {
          if (field != nullptr && FieldIndex(field) == kInputCount) return false;
        }
      }
      return true;
    }(),
    "a row of kFaultFields names no field, or a field that kInputFields lacks");

// The places in kInputFields of the fields to change for a fault in `quantity`, none
// for a quantity the table lacks.
//   Ex: FieldsToChange("Ai_min") -> {0}     FieldsToChange("L1") -> {5, 12}
//       FieldsToChange("Vds") -> {}
inline std::vector<std::size_t> FieldsToChange(std::string_view quantity) {
  std::vector<std::size_t> fields;
  for (const FaultFields& row : kFaultFields) {
    if (quantity != row.quantity) continue;
    for (const char* field : row.fields) {
      if (field != nullptr) fields.push_back(FieldIndex(field));
    }
  }
  return fields;
}

// --- What a text with a prefix or a unit probably meant ------------------------------------

// The unit of each field, in field order.
enum class FieldUnit { Volt, Ampere, Ohm, Percent, Hertz };
inline constexpr std::array<FieldUnit, kInputCount> kFieldUnits{
    FieldUnit::Volt,   FieldUnit::Volt,    FieldUnit::Volt, FieldUnit::Volt, FieldUnit::Volt,
    FieldUnit::Ampere, FieldUnit::Ohm,     FieldUnit::Ohm,  FieldUnit::Ohm,  FieldUnit::Ohm,
    FieldUnit::Volt,   FieldUnit::Percent, FieldUnit::Hertz};

// Each unit's symbol, in field order of FieldUnit, in one language.
struct FieldUnitWords {
  std::array<const char*, 5> symbols;
};
inline constexpr FieldUnitWords kRussianFieldUnits{{"В", "А", "Ом", "%", "Гц"}};
inline constexpr FieldUnitWords kEnglishFieldUnits{{"V", "A", "Ohm", "%", "Hz"}};

// The symbol of field `field`'s unit in `language`.
//   Ex: FieldUnitSymbol(12, Language::Russian) -> "Гц"
inline std::string_view FieldUnitSymbol(std::size_t field, Language language) {
  return InLanguage(language, kRussianFieldUnits, kEnglishFieldUnits)
      .symbols[static_cast<std::size_t>(kFieldUnits[field])];
}

// An SI prefix as it is typed, Latin or Cyrillic, and its scale.
struct TypedPrefix {
  std::string_view text;
  double scale;
};
inline constexpr auto kTypedPrefixes = std::to_array<TypedPrefix>({
    {"G", 1e9},
    {"M", 1e6},
    {"\xD0\x9C", 1e6},
    {"k", 1e3},
    {"K", 1e3},
    {"\xD0\xBA", 1e3},
    {"m", 1e-3},
    {"\xD0\xBC\xD0\xBA", 1e-6},
    {"\xD0\xBC", 1e-3},
    {"u", 1e-6},
    {"\xC2\xB5", 1e-6},
    {"\xCE\xBC", 1e-6},
    {"n", 1e-9},
    {"\xD0\xBD", 1e-9},
});

// How a unit may be typed after the number, in either language.
inline constexpr std::array<std::array<std::string_view, 4>, 5> kTypedUnits{{
    {"V", "v", "\xD0\x92", "\xD0\xB2"},              // V, В
    {"A", "a", "\xD0\x90", "\xD0\xB0"},              // A, А
    {"Ohm", "\xD0\x9E\xD0\xBC", "\xCE\xA9", "ohm"},  // Ohm, Ом, Ω
    {"%", "", "", ""},
    {"Hz", "hz", "\xD0\x93\xD1\x86", "\xD0\xB3\xD1\x86"},  // Hz, Гц
}};

// What a field's text most probably meant where it carries an SI prefix or its unit
// after the number (which the window's rule ignores), for the fields whose unit takes a
// prefix plainly: the voltages, Iout and F. Nothing for a plain number, another field,
// any other text, or a value past the doubles. White space may stand around the number
// and between it and the prefix; the number takes either decimal point.
//   Ex: MeantValue(12, "250k") -> 250000     MeantValue(12, "250 кГц") -> 250000
//       MeantValue(5, "500mA") -> 0.5         MeantValue(0, "12 В") -> 12
//       MeantValue(12, "250000") -> nullopt   MeantValue(6, "5m") -> nullopt (RL1)
inline std::optional<double> MeantValue(std::size_t field, std::string_view text) {
  const FieldUnit unit = kFieldUnits[field];
  if (unit != FieldUnit::Volt && unit != FieldUnit::Ampere && unit != FieldUnit::Hertz) return std::nullopt;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (isDigit(text[at])) {
      ++digits;
    } else if ((text[at] == '.' || text[at] == ',') && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (text[exponent] == '+' || text[exponent] == '-') ++exponent;
    if (exponent < text.size() && isDigit(text[exponent])) {
      while (exponent < text.size() && isDigit(text[exponent])) ++exponent;
      at = exponent;
    }
  }
  const double number = ParseNumber(text.substr(0, at));
  std::string_view rest = text.substr(at);
  while (!rest.empty() && isSpace(rest.front())) rest.remove_prefix(1);
  if (rest.empty()) return std::nullopt;
  const auto isUnit = [&](std::string_view tail) {
    if (tail.empty()) return true;
    for (std::string_view typed : kTypedUnits[static_cast<std::size_t>(unit)]) {
      if (!typed.empty() && tail == typed) return true;
    }
    return false;
  };
  double scale = 0;
  if (isUnit(rest)) {
    scale = 1;
  } else {
    for (const TypedPrefix& prefix : kTypedPrefixes) {
      if (rest.starts_with(prefix.text) && isUnit(rest.substr(prefix.text.size()))) {
        scale = prefix.scale;
        break;
      }
    }
  }
  if (scale == 0) return std::nullopt;
  const double meant = number * scale;
  if (!std::isfinite(meant)) return std::nullopt;
  return meant;
}

// --- Inputs that contradict each other -------------------------------------------------------

// What is wrong with a field's value on its own or beside another field.
enum class FieldConflictKind {
  AboveNext,     // a source voltage above the next one up (Vin_min above Vin_typ)
  NotAboveZero,  // a voltage, current, ripple or frequency that is 0 or negative
  Negative,      // a resistance or a drop below 0
  NotFinite,     // an infinity or a NaN ("+INF")
};

struct FieldConflict {
  FieldConflictKind kind;
  std::size_t field;  // place in kInputFields
  std::size_t other;  // the field it contradicts (AboveNext), else == field
};

// The words of each kind, "{field}" and "{other}" the fields' names, in one language.
struct FieldConflictWords {
  std::array<const char*, 4> words;
};
inline constexpr FieldConflictWords kRussianConflicts{{
    "{field} выше, чем {other}",
    "{field}: нужно значение больше 0",
    "{field} не может быть отрицательным",
    "{field}: нужно конечное число",
}};
inline constexpr FieldConflictWords kEnglishConflicts{{
    "{field} is above {other}",
    "{field} takes a value above 0",
    "{field} can't be negative",
    "{field} takes a finite number",
}};

// The inputs that contradict each other or can't describe a stage, in field order:
// a value that is no finite number; a source voltage, Vout, dVout, Iout, Gcp or F that
// is not above 0; a resistance or Vd below 0; Vin_min above Vin_typ, Vin_typ above
// Vin_max (and Vin_min above Vin_max where neither of those is said). The design is
// still computed as it is read; these are said beside it.
//   Ex: Vin_min 14, Vin_typ 12.5 -> {AboveNext, 0, 1}     Vout -12 -> {NotAboveZero, 3, 3}
inline std::vector<FieldConflict> FieldConflicts(const DesignInputs& inputs) {
  std::vector<FieldConflict> conflicts;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const double value = inputs.*kInputFields[i].member;
    const bool mayBeZero = kFieldUnits[i] == FieldUnit::Ohm || kInputFields[i].member == &DesignInputs::Vd;
    if (!std::isfinite(value)) {
      conflicts.push_back({FieldConflictKind::NotFinite, i, i});
    } else if (mayBeZero ? value < 0 : !(value > 0)) {
      conflicts.push_back({mayBeZero ? FieldConflictKind::Negative : FieldConflictKind::NotAboveZero, i, i});
    }
  }
  const std::size_t vinMin = FieldIndex("Vin_min"), vinTyp = FieldIndex("Vin_typ"),
                    vinMax = FieldIndex("Vin_max");
  const bool minAboveTyp = inputs.Vin_min > inputs.Vin_typ;
  const bool typAboveMax = inputs.Vin_typ > inputs.Vin_max;
  if (minAboveTyp) conflicts.push_back({FieldConflictKind::AboveNext, vinMin, vinTyp});
  if (typAboveMax) conflicts.push_back({FieldConflictKind::AboveNext, vinTyp, vinMax});
  if (!minAboveTyp && !typAboveMax && inputs.Vin_min > inputs.Vin_max) {
    conflicts.push_back({FieldConflictKind::AboveNext, vinMin, vinMax});
  }
  return conflicts;
}

// A conflict in words in `language`, naming the fields as kInputFields does.
//   Ex: ConflictWords({AboveNext, 0, 1}, English) -> "Vin_min is above Vin_typ"
inline std::string ConflictWords(const FieldConflict& conflict, Language language) {
  std::string text = InLanguage(language, kRussianConflicts, kEnglishConflicts)
                         .words[static_cast<std::size_t>(conflict.kind)];
  const auto put = [&](std::string_view key, std::string_view name) {
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), name);
  };
  put("{field}", kInputFields[conflict.field].name);
  put("{other}", kInputFields[conflict.other].name);
  return text;
}

}  // namespace sepic
