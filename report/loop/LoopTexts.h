#pragma once

#include "design/loop/LoopDesign.h"
#include "platform/text/Language.h"

namespace sepic {

// The loop designer's texts in `language` (UTF-8), from its catalog (LoopCatalog.h).

// What a warning means and what to change (a Type III's own kinds, LowPhaseMarginTypeIII
// and BoostBeyondTypeIII, never advise choosing type III).
//   Ex: LoopWarningText(LowPhaseMargin, Language::Russian) -> "запас по фазе меньше 45°: снизьте --fc или
//   выберите тип III"
const char* LoopWarningText(LoopWarningKind kind, Language language);

// The quantity a warning is about, as JSON and the table name it ("fc", "pm", ...): a
// name, the same in every language.
const char* LoopWarningQuantity(LoopWarningKind kind);

// Why the options can't be used, to follow the option's name.
//   Ex: LoopProblemText(FcAboveHalfF, Language::English) -> "must be below F/2, where the averaged model
//   ends"
//       LoopProblemText(NotPositive, Language::Russian) -> "должно быть числом больше 0"
const char* LoopProblemText(LoopProblem problem, Language language);

}  // namespace sepic
