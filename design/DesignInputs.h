#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "design/FieldTable.h"

namespace sepic {

// The thirteen design parameters, in field order (Edit1 ... Edit13): volts, amperes,
// ohms, percent as typed (Gcp 5 means 5 %) and hertz. Any double is a legal value.
struct DesignInputs {
  double Vin_min = 0, Vin_typ = 0, Vin_max = 0, Vout = 0, dVout = 0, Iout = 0;
  double RL1 = 0, RL2 = 0, Rsw = 0, Rcp = 0, Vd = 0, Gcp = 0, F = 0;
};

// One input: its engineering name, its member, the text the window starts with, and
// what it is with its unit (for the console's help).
struct InputField {
  const char* name;
  double DesignInputs::*member;
  const char* defaultText;
  const char* description;
};

inline constexpr auto kInputFields = std::to_array<InputField>({
    {"Vin_min", &DesignInputs::Vin_min, "12", "minimum source voltage, V"},
    {"Vin_typ", &DesignInputs::Vin_typ, "12.5", "typical source voltage, V"},
    {"Vin_max", &DesignInputs::Vin_max, "13", "maximum source voltage, V"},
    {"Vout", &DesignInputs::Vout, "25", "output voltage, V"},
    {"dVout", &DesignInputs::dVout, "0.01", "allowed output voltage ripple, V"},
    {"Iout", &DesignInputs::Iout, "5", "output current, A"},
    {"RL1", &DesignInputs::RL1, "0.05", "resistance of inductor L1, ohm"},
    {"RL2", &DesignInputs::RL2, "0.05", "resistance of inductor L2, ohm"},
    {"Rsw", &DesignInputs::Rsw, "0.01", "on-resistance of the switch, ohm"},
    {"Rcp", &DesignInputs::Rcp, "0.01", "resistance of the coupling capacitor Cp, ohm"},
    {"Vd", &DesignInputs::Vd, "0.4", "forward voltage of the diode, V"},
    {"Gcp", &DesignInputs::Gcp, "5", "allowed ripple on Cp, percent of its voltage"},
    {"F", &DesignInputs::F, "250000", "switching frequency, Hz"},
});

// The number of inputs: the rows of kInputFields.
inline constexpr std::size_t kInputCount = kInputFields.size();
static_assert(sizeof(DesignInputs) == kInputCount * sizeof(double),
              "a member of DesignInputs has no row in kInputFields (or a row has no member)");
static_assert(EveryRowNamed(kInputFields), "a row of kInputFields has no name or no member");
static_assert(EachMemberOnce(kInputFields), "a member of DesignInputs has two rows in kInputFields");
static_assert(
    [] {
      for (const InputField& field : kInputFields) {
        if (field.defaultText == nullptr || field.description == nullptr) return false;
      }
      return true;
    }(),
    "a row of kInputFields has no default text or no description");

// The field texts (thirteen), in field order, as 8-bit strings.
using FieldTexts = std::array<std::string, kInputCount>;

// The window's default texts, in field order.
FieldTexts DefaultFieldTexts();

// Parses each text with ParseNumber into its member.
DesignInputs ParseInputs(const FieldTexts& texts);

}  // namespace sepic
