#pragma once

#include <exception>
#include <string>

namespace sepic {

// The three floating-point faults that end a computation: exactly the ones an x87
// unit raises with invalid operation, division by zero and overflow unmasked.
enum class FaultKind { ZeroDivide, Invalid, Overflow };

// The message users see for a fault ("Floating point division by zero", ...).
const char* FaultMessage(FaultKind kind);
// The short tag the console front end prints ("zero-divide", "invalid", "overflow").
const char* FaultTag(FaultKind kind);

// Raised when a checked computation faults. `quantity()` names what was being
// computed (for example "Ai_min"); it is a diagnostic and may be empty.
class FloatingPointFault : public std::exception {
 public:
  FloatingPointFault(FaultKind kind, std::string quantity);

  FaultKind kind() const noexcept { return kind_; }
  const std::string& quantity() const noexcept { return quantity_; }
  const char* what() const noexcept override { return FaultMessage(kind_); }

 private:
  FaultKind kind_;
  std::string quantity_;
};

}  // namespace sepic
