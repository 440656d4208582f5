#pragma once

#include <string>
#include <string_view>

#include "form/WindowDescription.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/ErrorText.h"

namespace sepic {

// The language of the fault texts in the desktop windows' boxes: the platform's own.
inline constexpr Language kWindowFaultLanguage = Language::English;

// What a window's error box says for a fault: an infeasible design in the window's own
// words in `language` (FormWords::noSolution for a ratio without solution, Aa_min ...,
// FormWords::infeasibleDesign for a figure out of range, each naming the source voltage
// by the quantity's suffix), any other fault its FaultMessage in `faultLanguage` with
// ErrorText's full stop. The desktop windows keep the platform's English fault texts
// whatever their language (kWindowFaultLanguage); the page may show them in its own.
//   Ex: ({Infeasible, "KPD_typ"}, Russian, English) -> "Потери ... при напряжении источника Vin_typ: KPD_typ
//   вне ..." Ex: ({Overflow, "Cp"}, Russian, English) -> "Floating point overflow."
inline std::string ErrorBoxText(const FloatingPointFault& fault, Language language, Language faultLanguage) {
  if (fault.kind() != FaultKind::Infeasible) return ErrorText(FaultMessage(fault.kind(), faultLanguage));
  const std::string& at = fault.quantity();
  const std::size_t underscore = at.rfind('_');
  const std::string source =
      "Vin" + (underscore == std::string::npos ? std::string() : at.substr(underscore));
  std::string text;
  const FormWords& words = FormTexts(language);
  const std::string_view pattern = at.starts_with("Aa_") ? words.noSolution : words.infeasibleDesign;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern.substr(i, 5) == "{Vin}") {
      text += source;
      i += 5;
    } else if (pattern.substr(i, 4) == "{at}") {
      text += at;
      i += 4;
    } else {
      text += pattern[i++];
    }
  }
  return ErrorText(text);
}

}  // namespace sepic
