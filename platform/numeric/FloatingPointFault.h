#pragma once

#include <exception>
#include <string>

#include "platform/text/Language.h"

namespace sepic {

// What ends a computation: the three floating-point faults an x87 unit raises with
// invalid operation, division by zero and overflow unmasked, and a computation that
// finished with figures outside the range its model holds in (Infeasible: the design's
// losses leave no solution, see design/Feasibility.h).
enum class FaultKind { ZeroDivide, Invalid, Overflow, Infeasible };

// The message users see for a fault, in `language`. The English ones are the
// platform's own texts, which the desktop windows show whatever their language.
//   Ex: FaultMessage(FaultKind::ZeroDivide, Language::English) -> "Floating point division by zero"
//       FaultMessage(FaultKind::Overflow, Language::Russian) -> "Переполнение при операции с плавающей
//       точкой"
const char* FaultMessage(FaultKind kind, Language language);
// The short tag the console front end prints ("zero-divide", "invalid", "overflow",
// "infeasible").
const char* FaultTag(FaultKind kind);

// Raised when a checked computation faults. `quantity()` names what was being
// computed (for example "Ai_min"); it is a diagnostic and may be empty. `what()` is
// the English message.
class FloatingPointFault : public std::exception {
 public:
  FloatingPointFault(FaultKind kind, std::string quantity);

  FaultKind kind() const noexcept { return kind_; }
  const std::string& quantity() const noexcept { return quantity_; }
  const char* what() const noexcept override { return FaultMessage(kind_, Language::English); }

 private:
  FaultKind kind_;
  std::string quantity_;
};

}  // namespace sepic
