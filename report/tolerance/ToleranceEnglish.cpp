// The tolerance study's texts in English.
#include "report/tolerance/ToleranceCatalog.h"

namespace sepic {

extern const ToleranceCatalog kToleranceEnglish;
constexpr ToleranceCatalog kToleranceEnglish{
    .temperatures{"Switch junction", "Diode junction", "L1 hot spot", "L2 hot spot"},
    .loop{"Crossover", "Phase margin", "Gain margin", "Least-damped closed-loop pole, damping"},
    .limits{"L1 saturation current", "L2 saturation current", "Switch voltage rating", "Diode reverse rating",
            "Output ripple (dVout)", "Closed loop stable: every pole on the left", "Least phase margin",
            "Least gain margin", "Continuous conduction at the least load", "Switch Tj max", "Diode Tj max"},
    .distributions{"normal, 3 sigma at each end, truncated there", "uniform", "the two ends only"},
    .celsius = "°C",
    .degree = "°",
    .decibel = "dB",
    .title = "SEPIC design: tolerances, worst case and Monte Carlo",
    .tolerancesHeading = "Tolerances (multipliers of the nominal value):",
    .noTolerances = "none: every sample is the nominal design",
    .ambient = "ambient",
    .distribution = "Distribution:",
    .worstHeading = "Worst case over the tolerance box",
    .nominal = "nominal",
    .worst = "worst",
    .where = "where",
    .swing = "largest swing",
    .atNominal = "the nominal",
    .inside = "(inside)",
    .searchNote =
        "The worst is sought at every corner (the corners of the largest swings beyond 10 "
        "tolerances), then by a local search from the worst corner; \"(inside)\" marks a worst "
        "that lies within the box.",
    .cornersWithoutSolution = "Corners without a solution: ",
    .samplesHeading = "Monte Carlo: samples ",
    .seed = "seed",
    .mean = "mean",
    .deviation = "sigma",
    .noSolution = "Samples without a solution (counted, not rated): ",
    .firstFault = "the first: sample ",
    .runaway = "Samples in thermal runaway: ",
    .runawayWords =
        "no steady temperature below 400 °C: the loss grows faster with temperature than the "
        "heat can leave; that part's temperature, the total loss and the efficiency are not rated",
    .notRated = "-",
    .loopNotRated = "The loop is not rated (Vin_min, the design's load): its design ",
    .yieldHeading = "Yield",
    .limitValue = "limit",
    .broken = "broken by",
    .withinEveryLimit = "Within every limit: ",
    .percentileNote = "Percentiles from a 4096-bin histogram over the worst case's range.",
};
static_assert(IsComplete(kToleranceEnglish), "a text of the English tolerance catalog is missing");

}  // namespace sepic
