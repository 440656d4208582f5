#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/Unit.h"

namespace sepic {

// The stage at one operating point in continuous conduction, from the triangular
// waveforms of both inductor currents: SI units (volts, amperes), the duty a fraction.
struct PointRatings {
  double Vin = 0;             // source voltage
  double D = 0;               // duty: the fraction of the period the switch conducts
  double Iin = 0;             // average input current
  double dIL1 = 0, dIL2 = 0;  // inductor ripple currents, peak to peak
  double IL1_rms = 0, IL1_pk = 0, IL2_rms = 0, IL2_pk = 0;
  double Isw_pk = 0, Isw_rms = 0;
  double Id_avg = 0, Id_pk = 0, Id_rms = 0;
  double ICp_rms = 0, Vcp_ripple = 0;     // Cp's current and its ripple voltage, peak to peak
  double ICout_rms = 0, Vout_ripple = 0;  // output ripple peak to peak, ESR included
  double ICin_rms = 0;         // shared with the source's impedance; with a stiff one, an upper bound
  double Vsw = 0, Vd_rev = 0;  // peak voltage across the open switch and the blocking diode
  double Iout_crit = 0;        // the load below which conduction becomes discontinuous
};

inline constexpr std::size_t kRatingCount = 22;
static_assert(sizeof(PointRatings) == kRatingCount * sizeof(double), "one double per rating");

struct RatingField {
  const char* name;
  double PointRatings::*member;
  Unit unit;
};

inline constexpr std::array<RatingField, kRatingCount> kRatingFields{{
    {"Vin", &PointRatings::Vin, Unit::Volt},
    {"D", &PointRatings::D, Unit::None},
    {"Iin", &PointRatings::Iin, Unit::Ampere},
    {"dIL1", &PointRatings::dIL1, Unit::Ampere},
    {"dIL2", &PointRatings::dIL2, Unit::Ampere},
    {"IL1_rms", &PointRatings::IL1_rms, Unit::Ampere},
    {"IL1_pk", &PointRatings::IL1_pk, Unit::Ampere},
    {"IL2_rms", &PointRatings::IL2_rms, Unit::Ampere},
    {"IL2_pk", &PointRatings::IL2_pk, Unit::Ampere},
    {"Isw_pk", &PointRatings::Isw_pk, Unit::Ampere},
    {"Isw_rms", &PointRatings::Isw_rms, Unit::Ampere},
    {"Id_avg", &PointRatings::Id_avg, Unit::Ampere},
    {"Id_pk", &PointRatings::Id_pk, Unit::Ampere},
    {"Id_rms", &PointRatings::Id_rms, Unit::Ampere},
    {"ICp_rms", &PointRatings::ICp_rms, Unit::Ampere},
    {"Vcp_ripple", &PointRatings::Vcp_ripple, Unit::Volt},
    {"ICout_rms", &PointRatings::ICout_rms, Unit::Ampere},
    {"Vout_ripple", &PointRatings::Vout_ripple, Unit::Volt},
    {"ICin_rms", &PointRatings::ICin_rms, Unit::Ampere},
    {"Vsw", &PointRatings::Vsw, Unit::Volt},
    {"Vd_rev", &PointRatings::Vd_rev, Unit::Volt},
    {"Iout_crit", &PointRatings::Iout_crit, Unit::Ampere},
}};

// A figure of each winding, in amperes, with its sign. As each winding's current change
// while the switch conducts (dIL1 and dIL2 with their signs): coupled windings steer
// each other's ripple, and one may fall while the switch conducts (it runs opposite to
// the other); the switch and the diode carry their signed sum, L1 + L2.
struct WindingCurrents {
  double L1 = 0, L2 = 0;
};

// The rises at source voltage `vin`, duty `duty` and load `iout` in continuous
// conduction: each winding's voltage while the switch conducts (the source less the
// drops of Rsrc, RL1 and Rsw for L1, less Iout Rcp as well for L2) times D T over its
// inductance as `parts` has it (coupled: CoupledRippleParts, which may be negative).
//   Ex: defaults at Vin_min (D 0.6958) with the report's parts -> L1 4.962 A, L2 2.374 A
WindingCurrents SwitchOnRises(const DesignInputs& inputs, const PartsInUse& parts, double vin, double duty,
                              double iout);

// The ratings at source voltage `vin`, duty `duty` and load `iout` with `parts`, in plain
// double arithmetic. dIL1 and dIL2 are the rises' magnitudes, each peak its mean plus
// half of it. Throws FloatingPointFault naming the first rating, in kRatingFields
// order, that is not finite (overflow for an infinity, invalid for a NaN): such a
// figure has no meaning to print.
//   Ex: defaults at Vin_min (D 0.6958) with the report's parts -> Iin 11.437, Isw_pk 16.96
PointRatings RatePoint(const DesignInputs& inputs, const PartsInUse& parts, double vin, double duty,
                       double iout);

// Cp's mean voltage: the source less the drops of Iin in the source and RL1, plus that
// of Iout in RL2 (L2's end sits below ground by it).
double CouplingCapacitorMean(const DesignInputs& inputs, const PartsInUse& parts, double vin, double iin,
                             double iout);

// Cp's voltage as the switch closes at the point `ratings` (Vin, D, Iin and Vcp_ripple
// set) whose windings rise by `rises`, with load `iout`: its mean plus half its ripple,
// less what the parabolic charge puts its average above the middle. The top of its
// ripple unless L1's current turns negative while the switch is open.
double CouplingCapacitorAtClosing(const DesignInputs& inputs, const PartsInUse& parts,
                                  const PointRatings& ratings, const WindingCurrents& rises, double iout);

// How many harmonics of L1's ripple InputCapacitorCurrent shares between Cin and the source.
inline constexpr int kSourceHarmonics = 64;

// Cin's RMS current with L1's ripple `rippleL1` (peak to peak, rising for `duty` of the
// period at `frequency`): with a stiff source (Rsrc and Lsrc 0) all of it, dIL1 / sqrt(12),
// an upper bound; with a source impedance Rsrc + j w Lsrc each harmonic shared between
// it and Cin's branch, Cin with `esrIn` in series.
//   Ex: (2 A, 0.5, 250 kHz, stiff) -> 0.5774 A
double InputCapacitorCurrent(double rippleL1, double duty, double frequency, const PartsInUse& parts,
                             double esrIn = 0);

// Throws FloatingPointFault naming the first rating, in kRatingFields order, that is
// not finite (overflow for an infinity, invalid for a NaN) or below 0 (invalid), as
// RatePoint does.
void CheckRatings(const PointRatings& ratings);

// The output ripple, peak to peak, of Cout with `esr` in series: its charge and the
// resistive drop of its current, both triangle-shaped while the switch is open
// (`switchRipple` = dIL1 + dIL2), summed at each moment. Without ESR it is the charge
// the load takes while the switch conducts, Iout D / (Cout F), unless the ripple takes
// the diode's current below the load late in the open phase, when the charge swings
// further. With ESR it is below the sum of the capacitive ripple and ESR * Isw_pk,
// since the two peak at different moments.
double OutputRipple(double iout, double duty, double period, double switchRipple, double cout, double esr);

// The load at which the inductor currents' valleys sum to zero at source voltage `vin`,
// with the duty and the drops of that load (not of the point's; the duty SourceRatio's,
// the source beside RL1): from the point's `duty`,
// a few passes of "the critical load at the duty of the last one" (each moves it by a
// fiftieth of the one before). Within 0.1 % of the boundary a switching simulation finds.
//   Ex: the window's defaults at 12 V -> 1.1266 A (at the full load's duty: 1.1003 A; ngspice 1.1259 A)
double CriticalLoad(const DesignInputs& inputs, const PartsInUse& parts, double vin, double duty);
inline constexpr int kCriticalLoadPasses = 8;
// One stretch of a current that changes linearly: its length in seconds and its
// current at either end, in amperes.
struct CurrentStretch {
  double length, from, to;
};

// The swing of the charge a piecewise-linear current delivers over consecutive
// stretches: the highest less the lowest value of its integral from the start, found
// at the stretches' ends and where the current crosses zero inside one. A capacitor's
// ripple voltage is its current's swing over its capacitance.
//   Ex: {{1, -1, -1}, {1, 1, 1}} -> 1 (down by 1, back up)   {{2, -1, 1}} -> 0.5
double ChargeSwing(std::span<const CurrentStretch> stretches);

// Whether the load keeps both inductor currents' sum above zero all period long.
inline bool IsContinuous(const PointRatings& ratings, double iout) {
  return iout >= ratings.Iout_crit;
}

}  // namespace sepic
