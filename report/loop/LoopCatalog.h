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
    static_cast<std::size_t>(LoopWarningKind::ControlRipple) + 1;  // the last kind
inline constexpr std::size_t kLoopVerdictCount = static_cast<std::size_t>(LoopVerdict::Unknown) + 1;
inline constexpr std::size_t kLoopProblemCount = static_cast<std::size_t>(LoopProblem::TypeDisagrees) + 1;

struct LoopCatalog {
  std::array<const char*, kLoopWarningKindCount> warnings;  // by LoopWarningKind
  std::array<const char*, kLoopProblemCount> problems;      // by LoopProblem, to follow the option's name
  std::array<const char*, kLoopVerdictCount> verdicts;      // by LoopVerdict, a sentence
  // Why a design is not the one asked for: the crossover off, margins short, several
  // crossings, unstable (TargetMiss's order).
  std::array<const char*, 4> missReasons;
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
  const char* closedLoopPoles;
  const char* leastDamped;   // followed by its frequency
  const char* dampingRatio;  // followed by zeta
  const char* envelope;      // followed by Re s
  const char* perSecond;
  const char* damping;       // followed by Rd and Cd: the branch in use
  const char* dampingRule;   // the rule's sizing
  const char* dampingGiven;  // as given
  const char* withDamping;   // followed by Rd and Cd: the remedy's figures
  const char* notDesigned;   // followed by the target crossover, then the reasons
  const char* offered;       // followed by the crossover offered
  const char* noneHolds;
  const char* givenNote;      // after the compensator's heading: evaluated, not designed
  const char* dividerVout;    // followed by the snapped divider's Vout and its error
  const char* controlRipple;  // followed by the control voltage's ripple, peak to peak
};

// The catalog of `language`.
//   Ex: LoopTexts(Language::English).problems[0] -> "must be a number above 0"
const LoopCatalog& LoopTexts(Language language);

constexpr bool IsComplete(const LoopCatalog& c) {
  return NoneMissing(c.warnings) && NoneMissing(c.problems) && NoneMissing(c.verdicts) &&
         NoneMissing(c.missReasons) &&
         NoneMissing({c.title,        c.operatingPoint,  c.modelVout,     c.voltageMode,     c.currentMode,
                      c.poles,        c.zeros,           c.real,          c.leftHalf,        c.rightHalf,
                      c.rhpZero,      c.noRhpZero,       c.compensator,   c.compensatorNote, c.snapped,
                      c.exact,        c.quantityHeading, c.targetHeading, c.achievedHeading, c.crossover,
                      c.phaseMargin,  c.gainMargin,      c.decibel,       c.warningsHeading, c.limit,
                      c.noWarnings,   c.closedLoopPoles, c.leastDamped,   c.dampingRatio,    c.envelope,
                      c.perSecond,    c.damping,         c.dampingRule,   c.dampingGiven,    c.withDamping,
                      c.notDesigned,  c.offered,         c.noneHolds,     c.givenNote,       c.dividerVout,
                      c.controlRipple});
}

}  // namespace sepic
