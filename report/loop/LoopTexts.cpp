#include "report/loop/LoopTexts.h"

#include "report/loop/LoopCatalog.h"

namespace sepic {

// In LoopRussian.cpp and LoopEnglish.cpp.
const LoopCatalog& RussianLoopTexts();
const LoopCatalog& EnglishLoopTexts();

const LoopCatalog& LoopTexts(Language language) {
  return InLanguage(language, RussianLoopTexts(), EnglishLoopTexts());
}

const char* LoopWarningText(LoopWarningKind kind, Language language) {
  return LoopTexts(language).warnings.at(static_cast<std::size_t>(kind));
}

const char* LoopWarningQuantity(LoopWarningKind kind) {
  switch (kind) {
    case LoopWarningKind::CrossoverAboveRhpZero:
      return "fc";
    case LoopWarningKind::LowPhaseMargin:
      return "pm";
    case LoopWarningKind::LowGainMargin:
      return "gm";
    case LoopWarningKind::SeveralCrossings:
      return "crossings";
    case LoopWarningKind::LeavesContinuous:
      return "Iout";
    case LoopWarningKind::BoostOutOfReach:
      return "boost";
    case LoopWarningKind::HalfFrequencyPeaking:
      return "Q_half";
    case LoopWarningKind::UnstablePlant:
      return "f_rhp_pole";
    case LoopWarningKind::UnstableClosedLoop:
      return "rhp_poles";
    case LoopWarningKind::LowPhaseMarginTypeIII:
      return "pm";
    case LoopWarningKind::BoostBeyondTypeIII:
      return "boost";
    case LoopWarningKind::ControlRipple:
      return "vc_ripple_share";
  }
  return "";
}

const char* LoopProblemText(LoopProblem problem, Language language) {
  return LoopTexts(language).problems.at(static_cast<std::size_t>(problem));
}

}  // namespace sepic
