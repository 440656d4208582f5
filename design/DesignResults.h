#pragma once

#include <array>
#include <cstddef>

#include "design/FieldTable.h"

namespace sepic {

// Everything the report shows of one design, in SI units; the suffixes _min, _typ and
// _max name the source voltage a value was computed for.
struct DesignResults {
  double Ai_min = 0, Ai_typ = 0, Ai_max = 0;             // ideal conversion ratios
  double Aa_min = 0, Aa_typ = 0, Aa_max = 0;             // loss-aware ratios after the refinement passes
  double Al_min = 0, Al_typ = 0, Al_max = 0;             // duty fractions of the period
  double Cp = 0;                                         // F, coupling capacitor
  double Pcp = 0, Psw = 0, Prl1 = 0, Prl2 = 0, Pd1 = 0;  // W, losses
  double L1 = 0, L2 = 0;                                 // H
  double IL1sat = 0, IL2sat = 0;                         // A, peak inductor currents
  double Cout = 0, Cin = 0;                              // F
  double KPD_min = 0, KPD_typ = 0, KPD_max = 0;          // percent, efficiency
  double Vds = 0, Vr = 0;                                // V, switch and diode stress with margin
};

struct ResultField {
  const char* name;
  double DesignResults::*member;
};

inline constexpr auto kResultFields = std::to_array<ResultField>({
    {"Ai_min", &DesignResults::Ai_min},   {"Ai_typ", &DesignResults::Ai_typ},
    {"Ai_max", &DesignResults::Ai_max},   {"Aa_min", &DesignResults::Aa_min},
    {"Aa_typ", &DesignResults::Aa_typ},   {"Aa_max", &DesignResults::Aa_max},
    {"Al_min", &DesignResults::Al_min},   {"Al_typ", &DesignResults::Al_typ},
    {"Al_max", &DesignResults::Al_max},   {"Cp", &DesignResults::Cp},
    {"Pcp", &DesignResults::Pcp},         {"Psw", &DesignResults::Psw},
    {"Prl1", &DesignResults::Prl1},       {"Prl2", &DesignResults::Prl2},
    {"Pd1", &DesignResults::Pd1},         {"L1", &DesignResults::L1},
    {"L2", &DesignResults::L2},           {"IL1sat", &DesignResults::IL1sat},
    {"IL2sat", &DesignResults::IL2sat},   {"Cout", &DesignResults::Cout},
    {"Cin", &DesignResults::Cin},         {"KPD_min", &DesignResults::KPD_min},
    {"KPD_typ", &DesignResults::KPD_typ}, {"KPD_max", &DesignResults::KPD_max},
    {"Vds", &DesignResults::Vds},         {"Vr", &DesignResults::Vr},
});

// The number of results: the rows of kResultFields.
inline constexpr std::size_t kResultCount = kResultFields.size();
static_assert(sizeof(DesignResults) == kResultCount * sizeof(double),
              "a member of DesignResults has no row in kResultFields (or a row has no member)");
static_assert(EveryRowNamed(kResultFields), "a row of kResultFields has no name or no member");
static_assert(EachMemberOnce(kResultFields), "a member of DesignResults has two rows in kResultFields");

}  // namespace sepic
