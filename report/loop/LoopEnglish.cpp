// The loop designer's texts in English; the options' problems are the console's own
// words since the loop designer was written.
#include "report/loop/LoopCatalog.h"

namespace sepic {
namespace {

// Designated initializers have to stand in LoopCatalog's member order, and a member left out
// becomes a null pointer rather than an error by itself. In the arrays, position is the only link
// to the meaning: the entry at index n belongs to the enumerator of value n, and missReasons runs
// crossover, margins, crossings, unstable. Two swapped entries therefore compile and show the
// wrong words. Neighbouring literals without a comma between them join into one text, so the space
// that ends a piece must stay. Texts that run into a value, such as voltageMode, end in a space,
// while the units decibel and perSecond begin with one.
constexpr LoopCatalog kEnglish{
    .warnings{
        "the crossover is above a quarter of the right-half-plane zero: lower --fc",
        "the phase margin is below 45°: lower --fc or choose type III",
        "the gain margin is below 10 dB: lower --fc",
        "the loop gain crosses 0 dB more than once (Cp resonating with the inductors): lower --fc "
        "or damp Cp (--damping auto)",
        "at half the load (where the load step starts) conduction is discontinuous, where the model does not "
        "hold: raise L1 and L2",
        "the phase boost needed exceeds what this compensator type gives: choose type III or lower --fc",
        "the Q of the poles at F/2 is above 2 (or the current loop is unstable): raise the slope "
        "compensation --se",
        "the plant Gp has poles in the right half plane (in current mode: the resonance of Cp with L1 and "
        "L2, "
        "which the current loop undamps): damp Cp with an Rd–Cd branch across it (--damping auto), couple "
        "the "
        "windings or change the ratio of L1 to L2; a lower crossover does not help against this mode",
        "the closed loop has poles in the right half plane: it oscillates whatever the margins say",
        "the phase margin is below 45°: lower --fc or damp Cp (--damping auto)",
        "the phase boost needed exceeds what even type III gives: lower --fc",
        "the control voltage carries this share of switching ripple against the ramp (percent): the "
        "modulator's gain and phase differ from the model's, the margins are less than shown; lower --fc",
    },
    .problems{
        "must be a number above 0",
        "must be below F/2, where the averaged model ends",
        "must be between 0 and 90 degrees",
        "is required in current mode (the sense resistance, ohm)",
        "applies to voltage mode only",
        "applies to current mode only",
        "must be below Vout, which the divider makes from it",
        "puts the operating point in discontinuous conduction, where the averaged model does not hold "
        "(raise --load or choose larger --L1 and --L2; a higher --vin widens the ripple further)",
        "and the other parts give the stage no steady state",
        "must be at least F/1000, where the Bode data and the margins start",
        "must be a whole number from 1 to 10000",
        "is required as well: the damping branch takes both --Rd and --Cd",
        "auto and --Rd, --Cd exclude each other",
        "is required for a given compensator (R2 and C1; R3 with C3)",
        "disagrees with the compensator given (R3 and C3 make a type III)",
    },
    .verdicts{
        "Stable: every closed-loop pole lies in the left half plane.",
        "Stable: every closed-loop pole lies in the left half plane; the negative margin comes from a "
        "crossing "
        "that does not decide stability (the poles decide).",
        "UNSTABLE: closed-loop poles lie in the right half plane, as the margins say.",
        "UNSTABLE: closed-loop poles lie in the right half plane although the margins are positive: the "
        "growing "
        "mode hardly reaches the output, so the loop gain does not show it (the poles decide).",
        "The closed loop's poles could not be found: its stability is not known.",
    },
    .missReasons{
        "the crossover achieved is not within 10 % of it",
        "the margins are below the least allowed, the lower of 45° and the phase margin asked for, and 10 dB",
        "the loop gain crosses 0 dB more than once",
        "a closed-loop pole lies in the right half plane",
    },
    .title = "SEPIC design: the control loop",
    .operatingPoint = "Operating point (averaged model, continuous conduction):",
    .modelVout = "by the model",
    .voltageMode = "Voltage mode control, ramp amplitude Vramp ",
    .currentMode = "Peak current mode control (Ridley's model, 1991): Rsense ",
    .poles = "Poles of the plant Gp:",
    .zeros = "Zeros of the plant Gp:",
    .real = "real",
    .leftHalf = "left half plane",
    .rightHalf = "RIGHT half plane",
    .rhpZero = "Lowest right-half-plane zero: ",
    .noRhpZero = "No right-half-plane zeros.",
    .compensator = "Compensator: type ",
    .compensatorNote = " (inverting error amplifier, reference Vref ",
    .snapped = "series",
    .exact = "computed",
    .quantityHeading = "Quantity",
    .targetHeading = "target",
    .achievedHeading = "achieved",
    .crossover = "Crossover fc",
    .phaseMargin = "Phase margin pm",
    .gainMargin = "Gain margin gm",
    .decibel = " dB",
    .warningsHeading = "Warnings:",
    .limit = "limit",
    .noWarnings = "No warnings.",
    .closedLoopPoles = "Closed-loop poles (the stage with its compensator):",
    .leastDamped = "Least-damped pole: ",
    .dampingRatio = "damping ζ ",
    .envelope = "envelope ",
    .perSecond = " 1/s",
    .damping = "Damping across Cp: Rd ",
    .dampingRule = "by the rule Cd = 4 Cp, Rd for the lowest peak of the Cp–(L1 + L2) resonance",
    .dampingGiven = "as given",
    .withDamping = "With Cp damped (--damping auto): Rd ",
    .notDesigned = "NOT DESIGNED for the target crossover ",
    .offered =
        "Offered instead, marked as such: the highest crossover the plant allows, the design shown, for ",
    .noneHolds = "No lower crossover holds either: the limit is the plant's (see the warnings).",
    .givenNote = " as given, evaluated, not designed",
    .dividerVout = "The snapped divider makes Vout ",
    .controlRipple = "Switching ripple on the control voltage (peak to peak): ",
};
// A short array is legal C++, its remaining entries being null, so this check is what stops a
// forgotten text. It also catches a lost comma: problems has 15 places, and two texts joined by
// accident leave 14 and a null at index 14. One text too many is already an error in the
// initializer. Order and wording are not checked. The array sizes come from the enumerators that
// LoopCatalog.h names as the last, so a kind added behind one of them needs its count changed
// there first; until then this passes without its text.
static_assert(IsComplete(kEnglish), "an English text of the loop is missing");

}  // namespace

// The way out of this file for the texts: kEnglish sits in the unnamed namespace and cannot be
// named elsewhere, while this function has external linkage. LoopCatalog.h declares only
// LoopTexts(Language), so code that calls this one needs a declaration of its own, and a changed
// name here shows up when linking, not when compiling.
const LoopCatalog& EnglishLoopTexts() {
  // The object has static storage duration and is constant-initialized, so the reference stays
  // valid for the whole run and can be used even while other globals are being initialized.
  // Nothing is copied or allocated.
  return kEnglish;
}

}  // namespace sepic
