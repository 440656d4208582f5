#include "platform/numeric/FloatingPointFault.h"

#include <utility>

namespace sepic {

const char* FaultMessage(FaultKind kind, Language language) {
  if (language == Language::Russian) {
    switch (kind) {
      case FaultKind::ZeroDivide: return "Деление на ноль при операции с плавающей точкой";
      case FaultKind::Invalid: return "Недопустимая операция с плавающей точкой";
      case FaultKind::Overflow: return "Переполнение при операции с плавающей точкой";
      case FaultKind::Infeasible: return "Потери не оставляют схеме решения при этом напряжении источника";
    }
    return "";
  }
  switch (kind) {
    case FaultKind::ZeroDivide: return "Floating point division by zero";
    case FaultKind::Invalid: return "Invalid floating point operation";
    case FaultKind::Overflow: return "Floating point overflow";
    case FaultKind::Infeasible: return "The losses leave the design no solution at this source voltage";
  }
  return "";
}

const char* FaultTag(FaultKind kind) {
  switch (kind) {
    case FaultKind::ZeroDivide: return "zero-divide";
    case FaultKind::Invalid: return "invalid";
    case FaultKind::Overflow: return "overflow";
    case FaultKind::Infeasible: return "infeasible";
  }
  return "";
}

FloatingPointFault::FloatingPointFault(FaultKind kind, std::string quantity)
    : kind_(kind), quantity_(std::move(quantity)) {}

}  // namespace sepic
