#pragma once

#include <array>
#include <cstddef>

#include "design/loop/LoopDesign.h"
#include "platform/text/TextCatalog.h"

namespace sepic {

// Every text of the loop designer a user reads, in one language (UTF-8): one instance
// per language, each in its own file (LoopRussian.cpp, LoopEnglish.cpp). To add a text:
// a member here, then its words in every instance (a missing one fails that file's
// static_assert).

inline constexpr std::size_t kLoopWarningKindCount =
    static_cast<std::size_t>(LoopWarningKind::HalfFrequencyPeaking) + 1;  // the last kind
inline constexpr std::size_t kLoopProblemCount = static_cast<std::size_t>(LoopProblem::PointsOutOfRange) + 1;  // the last problem

struct LoopCatalog {
  std::array<const char*, kLoopWarningKindCount> warnings;  // by LoopWarningKind
  std::array<const char*, kLoopProblemCount> problems;      // by LoopProblem, to follow the option's name
  // LowPhaseMargin's and BoostOutOfReach's words for a Type III, which has no higher type to advise.
  const char* lowPhaseMarginTypeIII;
  const char* boostOutOfReachTypeIII;
  // The table.
  const char* title;
  const char* operatingPoint;
  const char* modelVout;
  const char* voltageMode;  // followed by Vramp
  const char* currentMode;  // followed by Rsense
  const char* poles;
  const char* zeros;
  const char* real;  // a real root: no Q
  const char* leftHalf;
  const char* rightHalf;
  const char* rhpZero;
  const char* noRhpZero;
  const char* compensator;      // followed by the type
  const char* compensatorNote;  // followed by Vref
  const char* snapped;          // the series the values are snapped to
  const char* exact;
  const char* quantityHeading;  // the margins' three columns
  const char* targetHeading;
  const char* achievedHeading;
  const char* crossover;
  const char* phaseMargin;
  const char* gainMargin;
  const char* decibel;
  const char* warningsHeading;
  const char* limit;
  const char* noWarnings;
};

// The catalog of `language`.
//   Ex: LoopTexts(Language::English).problems[0] -> "must be a number above 0"
const LoopCatalog& LoopTexts(Language language);

constexpr bool IsComplete(const LoopCatalog& c) {
  return NoneMissing(c.warnings) && NoneMissing(c.problems) && c.lowPhaseMarginTypeIII && c.boostOutOfReachTypeIII &&
         NoneMissing({c.title, c.operatingPoint, c.modelVout, c.voltageMode, c.currentMode, c.poles, c.zeros, c.real,
                      c.leftHalf, c.rightHalf, c.rhpZero, c.noRhpZero, c.compensator, c.compensatorNote, c.snapped,
                      c.exact, c.quantityHeading, c.targetHeading, c.achievedHeading, c.crossover, c.phaseMargin,
                      c.gainMargin, c.decibel, c.warningsHeading, c.limit, c.noWarnings});
}

}  // namespace sepic
