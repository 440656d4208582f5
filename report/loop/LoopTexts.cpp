#include "report/loop/LoopTexts.h"

#include "report/loop/LoopCatalog.h"

namespace sepic {

// In LoopRussian.cpp and LoopEnglish.cpp.
const LoopCatalog& RussianLoopTexts();
const LoopCatalog& EnglishLoopTexts();

const LoopCatalog& LoopTexts(Language language) {
  return InLanguage(language, RussianLoopTexts(), EnglishLoopTexts());
}

const char* LoopWarningText(LoopWarningKind kind, CompensatorType type, Language language) {
  const LoopCatalog& texts = LoopTexts(language);
  if (type == CompensatorType::TypeIII && kind == LoopWarningKind::LowPhaseMargin) return texts.lowPhaseMarginTypeIII;
  if (type == CompensatorType::TypeIII && kind == LoopWarningKind::BoostOutOfReach) return texts.boostOutOfReachTypeIII;
  return texts.warnings.at(static_cast<std::size_t>(kind));
}

const char* LoopWarningQuantity(LoopWarningKind kind) {
  switch (kind) {
    case LoopWarningKind::CrossoverAboveRhpZero: return "fc";
    case LoopWarningKind::LowPhaseMargin: return "pm";
    case LoopWarningKind::LowGainMargin: return "gm";
    case LoopWarningKind::SeveralCrossings: return "crossings";
    case LoopWarningKind::LeavesContinuous: return "Iout";
    case LoopWarningKind::BoostOutOfReach: return "boost";
    case LoopWarningKind::HalfFrequencyPeaking: return "Q_half";
  }
  return "";
}

const char* LoopProblemText(LoopProblem problem, Language language) {
  return LoopTexts(language).problems.at(static_cast<std::size_t>(problem));
}

}  // namespace sepic
