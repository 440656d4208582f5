// The analysis' texts in English. Unit symbols and prefixes are ASCII ("u" for micro,
// "Ohm"), as in the English report, so that "uOhm" and "uH" read alike everywhere.
#include "report/analysis/AnalysisCatalog.h"

namespace sepic {
namespace {

// Only the ratings and losses carry their field's name beside the text. Units, prefixes and
// warnings are found by position alone, so their order has to follow Unit, kFactors in
// AnalysisTexts.cpp and WarningKind: "u" stands third because 1e-6 is the third factor, and the
// ripple steering text stands last because RippleSteering is the last kind. The words in braces
// are filled in at run time and have to be spelled exactly as the code searches for them. {limit},
// {bend} and {value} are replaced once per text, {name} wherever it occurs, which is why
// partOutOfRange can use it twice.
constexpr AnalysisCatalog kEnglish{
    .ratings{{
        {"Vin", "Source voltage"},
        {"D", "Duty cycle"},
        {"Iin", "Input current"},
        {"dIL1", "L1 ripple current, peak to peak"},
        {"dIL2", "L2 ripple current, peak to peak"},
        {"IL1_rms", "L1 RMS current"},
        {"IL1_pk", "L1 peak current"},
        {"IL2_rms", "L2 RMS current"},
        {"IL2_pk", "L2 peak current"},
        {"Isw_pk", "Peak switch current"},
        {"Isw_rms", "Switch RMS current"},
        {"Id_avg", "Diode average current"},
        {"Id_pk", "Diode peak current"},
        {"Id_rms", "Diode RMS current"},
        {"ICp_rms", "Cp RMS current"},
        {"Vcp_ripple", "Cp ripple voltage, peak to peak"},
        {"ICout_rms", "Cout RMS current"},
        {"Vout_ripple", "Output ripple, peak to peak"},
        {"ICin_rms", "Cin RMS current"},
        {"Vsw", "Voltage across the open switch"},
        {"Vd_rev", "Diode reverse voltage"},
        {"Iout_crit", "Continuous conduction boundary"},
    }},
    .losses{{
        {"Psw_cond", "Switch: conduction"},
        {"Psw_on", "Switch: turn-on"},
        {"Psw_off", "Switch: turn-off, Coss and Cj holding the drain"},
        {"Psw_off_bound", "Switch: turn-off, linear bound (not in the total)"},
        {"Psw_Coss", "Switch: Coss charge"},
        {"Pgate", "Switch: gate drive"},
        {"Pd_cond", "Diode: conduction"},
        {"Pd_Cj", "Diode: junction capacitance"},
        {"Pd_Qrr", "Diode: reverse recovery"},
        {"PL1_cu", "L1: winding"},
        {"PL1_core", "L1: core"},
        {"PL2_cu", "L2: winding"},
        {"PL2_core", "L2: core"},
        {"PCin", "Cin: ESR"},
        {"PCp", "Cp: ESR"},
        {"PCout", "Cout: ESR"},
        {"P_total", "Total losses"},
        {"P_total_valley", "Total, the switch closing at the ringing's valley"},
        {"P_total_peak", "Total, the switch closing at the ringing's peak"},
        {"KPD_total", "Efficiency"},
    }},
    // None, Volt, Ampere, Watt, Percent, Henry, Farad, Ohm, Hertz, VoltPerSecond, Second.
    .units{"", "V", "A", "W", "%", "H", "F", "Ohm", "Hz", "V/s", "s"},
    .prefixes{"p", "n", "u", "m", "", "k", "M"},
    .warnings{
        "the part is below the computed minimum: choose at least the limit",
        "Cout's ESR makes the output ripple exceed dVout: choose a Cout with lower ESR "
        "or several capacitors in parallel",
        "Cout's capacitance alone makes the output ripple exceed dVout, leaving nothing for ESR: raise Cout",
        "the ripple on Cp exceeds Gcp of its own mean voltage (Vin - Iin*RL1 + Iout*RL2), while the report's "
        "minimum is sized against Vin_min: choose a Cp above the minimum",
        "the duty cycle is above {limit}, which few controllers reach: raise Vin_min or lower Vout",
        "the load current is below the continuous conduction boundary, the stage runs in discontinuous "
        "conduction: raise L1 and L2",
        "the source inductance Lsrc resonates with Cin close to F, Cin's current and the input ripple "
        "are large: raise Cin or lower Lsrc",
        "the leakage inductance of the coupled windings resonates with Cp near F, the current through Cp "
        "may nearly double the peak currents: change Cp or the windings' coupling",
        "the gate charges leave the switch's turn-on or turn-off longer than the period, so the switching "
        "losses are far beyond what the stage can run with: raise --Vdrive above --Vplateau, lower --Rdrive "
        "and --Rg, or choose a switch with less gate charge",
        "ripple steering: the coupling all but cancels this winding's ripple, so its small ripple rests on K "
        "and the inductances exactly as built: measure it on the wound part",
    },
    .proseSeparator = u'.',
    .title = "SEPIC design: the stage at work",
    .partsHeading = "Parts in use:",
    .reportMinimum = "the report's minimum",
    .chosen = "chosen",
    .ratingsHeading = "Quantity",
    .discontinuousNote = "Discontinuous conduction (load below Iout_crit) at ",
    .discontinuousHow = ": discontinuous currents at the duty that holds Vout.",
    .lossesHeading = "Losses",
    .coreLossCaveat =
        "Core losses by iGSE from a Steinmetz fit: published models differ from measurements "
        "by tens of percent.",
    .ringingBand =
        "Light load: the switch closes on the node's ringing, whose phase moves with the load; "
        "the switch's turn-on losses are its mean, P_total_valley and P_total_peak the band.",
    .esrBudget = "Largest ESR of Cout (ESR_max): ",
    .noEsrBudget = "none left",
    .warningsHeading = "Warnings:",
    .limit = "limit",
    .noWarnings = "No warnings.",
    .couplingBeyond =
        "the coupling magnifies the drops of the windings' own ripples in RL1, RL2 and Rcp until "
        "their currents bend by {bend} of the larger ripple (limit {limit}), and the triangular "
        "currents the analysis rates no longer hold: lower K, lower RL1 and RL2, or raise L1 and L2",
    .partOutOfRange =
        "the report's minimum {name} is {value}, and no part has that value (a negative or infinite "
        "Gcp, dVout, F or Iout makes it so): correct the inputs or choose --{name}",
};
// A row left out of an array, or a member left out of the initializer, is filled with a null
// pointer, and that is what stops the build here. So does a rating or loss whose name differs from
// the field at the same index: swapping "Isw_pk" and "Isw_rms" fails at index 9. Two swapped
// units, prefixes or warnings still compile, since they have no name to compare, and
// proseSeparator isn't among the checked members, so a new catalog has to set it with care.
static_assert(IsComplete(kEnglish), "an English text of the analysis is missing or labels another row");

}  // namespace

// No header declares this function: AnalysisTexts.cpp repeats the declaration, so a change of name
// or signature has to be made in both places. The catalog is a constant with static storage, so
// the reference and the text pointers taken from it stay valid for the whole run.
const AnalysisCatalog& EnglishAnalysisTexts() {
  return kEnglish;
}

}  // namespace sepic
