#include "platform/numeric/FloatingPointFault.h"

#include <utility>

#include "platform/text/TextCatalog.h"

namespace sepic {
namespace {

// The fault texts, one catalog per language.
struct FaultTexts {
  const char* zeroDivide;
  const char* invalid;
  const char* overflow;
  const char* infeasible;
};

constexpr FaultTexts kRussian{
    "Деление на ноль при операции с плавающей точкой",
    "Недопустимая операция с плавающей точкой",
    "Переполнение при операции с плавающей точкой",
    "Потери не оставляют схеме решения при этом напряжении источника",
};
constexpr FaultTexts kEnglish{
    "Floating point division by zero",
    "Invalid floating point operation",
    "Floating point overflow",
    "The losses leave the design no solution at this source voltage",
};
constexpr bool IsComplete(const FaultTexts& t) {
  return NoneMissing({t.zeroDivide, t.invalid, t.overflow, t.infeasible});
}
static_assert(IsComplete(kRussian) && IsComplete(kEnglish), "a fault text is missing in a language");

}  // namespace

const char* FaultMessage(FaultKind kind, Language language) {
  const FaultTexts& texts = InLanguage(language, kRussian, kEnglish);
  switch (kind) {
    case FaultKind::ZeroDivide:
      return texts.zeroDivide;
    case FaultKind::Invalid:
      return texts.invalid;
    case FaultKind::Overflow:
      return texts.overflow;
    case FaultKind::Infeasible:
      return texts.infeasible;
  }
  return "";
}

const char* FaultTag(FaultKind kind) {
  switch (kind) {
    case FaultKind::ZeroDivide:
      return "zero-divide";
    case FaultKind::Invalid:
      return "invalid";
    case FaultKind::Overflow:
      return "overflow";
    case FaultKind::Infeasible:
      return "infeasible";
  }
  return "";
}

FloatingPointFault::FloatingPointFault(FaultKind kind, std::string quantity)
    : kind_(kind), quantity_(std::move(quantity)) {}

}  // namespace sepic
