#pragma once

#include <array>
#include <cstddef>

#include "design/tolerance/Figures.h"
#include "design/tolerance/Tolerance.h"
#include "platform/text/TextCatalog.h"

namespace sepic {

// Every text of the tolerance study a user reads, in one language (UTF-8): one
// instance per language (ToleranceRussian.cpp, ToleranceEnglish.cpp). To add a text:
// a member here, then its words in every instance (a missing one fails that file's
// static_assert). The ratings' and losses' labels are the analysis' own.
struct ToleranceCatalog {
  std::array<const char*, kTemperatureNames.size()> temperatures;  // in kTemperatureNames order
  std::array<const char*, kLoopFigureNames.size()> loop;           // in kLoopFigureNames order
  std::array<const char*, kLimitCount> limits;                     // in kLimitFields order
  std::array<const char*, 3> distributions;                        // by Distribution
  const char* celsius;
  const char* degree;
  const char* decibel;
  // The table.
  const char* title;
  const char* tolerancesHeading;
  const char* noTolerances;
  const char* ambient;
  const char* distribution;
  const char* worstHeading;  // the worst case's columns: nominal, worst, where, largest swing
  const char* nominal;
  const char* worst;
  const char* where;
  const char* swing;
  const char* atNominal;               // a worst at the centre of the box
  const char* inside;                  // a worst inside the box, not at a corner
  const char* searchNote;              // how the worst is found
  const char* cornersWithoutSolution;  // followed by the count, then the fault
  const char* samplesHeading;          // Monte Carlo: followed by the count
  const char* seed;
  const char* mean;
  const char* deviation;
  const char* noSolution;    // samples without a solution: followed by the count
  const char* firstFault;    // the first of them: followed by its index and quantity
  const char* runaway;       // samples whose temperature ran away: followed by the count
  const char* runawayWords;  // what a runaway is
  const char* notRated;      // a figure no sample rated
  const char* loopNotRated;  // followed by the loop designer's reason
  const char* yieldHeading;
  const char* limitValue;
  const char* broken;
  const char* withinEveryLimit;
  const char* percentileNote;  // the percentiles' resolution
};

// The catalog of `language`.
//   Ex: ToleranceTexts(Language::English).temperatures[0] -> "Switch junction"
const ToleranceCatalog& ToleranceTexts(Language language);

constexpr bool IsComplete(const ToleranceCatalog& c) {
  return NoneMissing(c.temperatures) && NoneMissing(c.loop) && NoneMissing(c.limits) &&
         NoneMissing(c.distributions) &&
         NoneMissing({c.celsius,
                      c.degree,
                      c.decibel,
                      c.title,
                      c.tolerancesHeading,
                      c.noTolerances,
                      c.ambient,
                      c.distribution,
                      c.worstHeading,
                      c.nominal,
                      c.worst,
                      c.where,
                      c.swing,
                      c.atNominal,
                      c.inside,
                      c.searchNote,
                      c.cornersWithoutSolution,
                      c.samplesHeading,
                      c.seed,
                      c.mean,
                      c.deviation,
                      c.noSolution,
                      c.firstFault,
                      c.runaway,
                      c.runawayWords,
                      c.notRated,
                      c.loopNotRated,
                      c.yieldHeading,
                      c.limitValue,
                      c.broken,
                      c.withinEveryLimit,
                      c.percentileNote});
}

}  // namespace sepic
