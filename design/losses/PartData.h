#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "design/FieldTable.h"

namespace sepic {

// A core's Steinmetz fit (sine excitation, Pv = k F^alpha Bpk^beta in W/m^3 with F in
// hertz and the peak flux density Bpk in tesla) and its winding: turns N, the effective
// cross-section Ae (m^2) and volume Ve (m^3).
struct CoreData {
  double k = 0, alpha = 0, beta = 0, N = 0, Ae = 0, Ve = 0;
};

// The data-sheet figures of the parts on the board, each optional (SI units). None
// given: the losses are the conduction losses of the design's own resistances and
// Vd, with the ripple in the RMS currents and the capacitors' ESR.
struct PartData {
  // switch
  std::optional<double> Qg, Qgd, Qgs;  // C: total gate charge, gate-drain, gate-source
  std::optional<double> Vplateau;      // V, the Miller plateau
  std::optional<double> Vth;           // V, the gate threshold (Vplateau / 2 when not given)
  std::optional<double> Crss;          // F, Cgd at the switched voltage (with Qgd: how Cgd falls)
  std::optional<double> Coss, Qoss;    // F or C: output capacitance (energy-equivalent) or charge
  std::optional<double> Vdrive;        // V, the driver's supply
  std::optional<double> Rdrive, Rg;    // ohm: the driver's resistance (on and off alike), the gate's
  std::optional<double> Rds_factor;    // Rds at working temperature over Rsw
  // diode
  std::optional<double> Vf0, rd;  // V, ohm: the forward drop Vf0 + rd * I in place of Vd
  std::optional<double> Cj, Qrr;  // F, C
  std::optional<double> Qrr_at;   // A: the forward current Qrr was measured at (Qrr scales with it)
  // capacitors
  std::optional<double> ESR_in;  // ohm, Cin's
  // inductors
  std::optional<double> coupled;  // K: L1 and L2 two windings on one core
  std::optional<CoreData> coreL1, coreL2;
};

// One scalar figure: its option name, member, unit, help and the values it may take
// (from `lowest` up to below `highest`; `lowest` itself only when `lowestAllowed`).
struct PartDataField {
  const char* name;
  std::optional<double> PartData::*member;
  const char* unit;  // the value's name in the help: "C", "V", "F", "OHM", "K"
  const char* help;
  double lowest;
  bool lowestAllowed;
  double highest = std::numeric_limits<double>::infinity();
};

inline constexpr auto kPartDataFields = std::to_array<PartDataField>({
    {"Qg", &PartData::Qg, "C", "switch: total gate charge at Vdrive, C", 0, false},
    {"Qgd", &PartData::Qgd, "C", "switch: gate-drain (Miller) charge, C", 0, true},
    {"Qgs", &PartData::Qgs, "C", "switch: gate-source charge up to the plateau, C", 0, true},
    {"Vplateau", &PartData::Vplateau, "V", "switch: gate plateau voltage, V", 0, false},
    {"Crss", &PartData::Crss, "F",
     "switch: reverse transfer capacitance at the switched voltage, F (with --Qgd: how Cgd falls with the "
     "voltage)",
     0, false},
    {"Vth", &PartData::Vth, "V", "switch: gate threshold voltage, V (below --Vplateau; default half of it)",
     0, false},
    {"Coss", &PartData::Coss, "F", "switch: output capacitance (energy-equivalent), F", 0, true},
    {"Qoss", &PartData::Qoss, "C", "switch: output charge at the switched voltage, C (instead of --Coss)", 0,
     true},
    {"Vdrive", &PartData::Vdrive, "V", "switch: gate driver supply, V", 0, false},
    {"Rdrive", &PartData::Rdrive, "OHM", "switch: gate driver resistance, on and off alike, ohm", 0, true},
    {"Rg", &PartData::Rg, "OHM", "switch: internal gate resistance, ohm", 0, true},
    {"Rds-factor", &PartData::Rds_factor, "FACTOR", "switch: Rds at working temperature over Rsw (default 1)",
     0, false},
    {"Vf0", &PartData::Vf0, "V", "diode: forward drop at no current, V (in place of Vd)", 0, true},
    {"rd", &PartData::rd, "OHM", "diode: forward slope resistance, ohm", 0, true},
    {"Cj", &PartData::Cj, "F", "diode: junction capacitance, F", 0, true},
    {"Qrr", &PartData::Qrr, "C", "diode: reverse-recovery charge, C", 0, true},
    {"Qrr-at", &PartData::Qrr_at, "A",
     "diode: the forward current --Qrr was measured at, A (Qrr scales with the current)", 0, false},
    {"ESR-in", &PartData::ESR_in, "OHM", "equivalent series resistance of Cin, ohm", 0, true},
    {"coupled", &PartData::coupled, "K", "L1 and L2 wound on one core with coupling K (0 < K < 1)", 0, false,
     1},
});

static_assert(EveryRowNamed(kPartDataFields), "a row of kPartDataFields has no name or no member");
static_assert(EachMemberOnce(kPartDataFields), "a member of PartData has two rows in kPartDataFields");

// The core options: their names and what the help says of them.
struct CoreOption {
  const char* name;
  std::optional<CoreData> PartData::*member;
  const char* help;
};
inline constexpr std::array<CoreOption, 2> kCoreOptions{{
    {"core-L1", &PartData::coreL1,
     "core of L1 (or of both coupled windings): k,alpha,beta,N,Ae,Ve or Pv,Bpk,Fref,alpha,beta,N,Ae,Ve"},
    {"core-L2", &PartData::coreL2, "core of L2: as --core-L1"},
}};

// Whether a figure lies within its field's bounds.
bool WithinBounds(const PartDataField& field, double value);

// Why a figure out of bounds is refused, in words that follow its name: "can't be
// negative" (Qgd), "must be above 0" (Qg), "must be above 0 and below 1" (coupled).
std::string BoundsWords(const PartDataField& field);

// Reads a core option's text: six numbers k,alpha,beta,N,Ae,Ve, or eight
// Pv,Bpk,Fref,alpha,beta,N,Ae,Ve where the loss density Pv (W/m^3) was measured at
// sine peak flux Bpk (T) and Fref (Hz), so k = Pv / (Fref^alpha Bpk^beta). Each a
// finite number above 0. Nothing, with `why` set, for any other text.
//   Ex: "3.2,1.46,2.75,10,5.2e-5,3.5e-6" -> k 3.2, alpha 1.46, beta 2.75, N 10 ...
//   Ex: "200e3,0.1,100e3,1.5,2.5,10,5e-5,3e-6" -> k 200e3 / (100e3^1.5 0.1^2.5)
std::optional<CoreData> ParseCore(std::string_view text, std::string& why);

// What a set of figures lacks or gives twice, as the console says it; empty when it
// is sound. Each loss needs all its figures: the switching times Qgd (or Qgs),
// Vdrive, Vplateau below Vdrive and Rdrive + Rg above 0; the gate loss Qg and Vdrive.
// A figure that would do nothing is refused too: Vplateau, Rdrive or Rg without Qgd or
// Qgs, Vdrive without any charge; Vth needs the switching times and lies below Vplateau;
// Qrr-at needs Qrr; Crss needs Qgd.
//   Ex: {Qgd} -> "--Qgd needs --Vdrive, --Vplateau and --Rdrive or --Rg"
//       {Vplateau} -> "--Vplateau needs --Qgd or --Qgs"
std::string CheckPartData(const PartData& data);

// Whether any figure is given.
bool AnyPartData(const PartData& data);

}  // namespace sepic
