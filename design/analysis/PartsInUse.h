#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <optional>

#include "design/DesignResults.h"
#include "design/analysis/Unit.h"

namespace sepic {

// The parts on the board: henries, farads and Cout's equivalent series resistance in ohms.
struct PartsInUse {
  double L1 = 0, L2 = 0, Cp = 0, Cout = 0, Cin = 0, ESR = 0;
  double Rsrc = 0, Lsrc = 0;  // the source's own resistance and inductance; 0 and 0: a stiff source
};

inline constexpr std::size_t kPartCount = 8;
static_assert(sizeof(PartsInUse) == kPartCount * sizeof(double), "one double per part");

// The lowest value a part may be given: an inductor or a capacitor of 0 is no part (the
// ratings divide by it), a series resistance of 0 is an ideal capacitor.
enum class PartFloor { AboveZero, ZeroOrAbove };

// One part: its name, its member, the report's minimum for it (none for ESR), what
// the help says of it and the lowest value it takes (PartValue.h reads its texts).
struct PartField {
  const char* name;
  double PartsInUse::*member;
  double DesignResults::*minimum;  // nullptr: the report gives no minimum
  Unit unit;
  const char* help;
  PartFloor floor;
};

inline constexpr std::array<PartField, kPartCount> kPartFields{{
    {"L1", &PartsInUse::L1, &DesignResults::L1, Unit::Henry,
     "input inductor L1 in use, H (default: the report's minimum)", PartFloor::AboveZero},
    {"L2", &PartsInUse::L2, &DesignResults::L2, Unit::Henry,
     "output inductor L2 in use, H (default: the report's minimum)", PartFloor::AboveZero},
    {"Cp", &PartsInUse::Cp, &DesignResults::Cp, Unit::Farad,
     "coupling capacitor Cp in use, F (default: the report's minimum)", PartFloor::AboveZero},
    {"Cout", &PartsInUse::Cout, &DesignResults::Cout, Unit::Farad,
     "output capacitor Cout in use, F (default: the report's minimum)", PartFloor::AboveZero},
    {"Cin", &PartsInUse::Cin, &DesignResults::Cin, Unit::Farad,
     "input capacitor Cin in use, F (default: the report's minimum)", PartFloor::AboveZero},
    {"ESR", &PartsInUse::ESR, nullptr, Unit::Ohm, "equivalent series resistance of Cout, ohm (default 0)",
     PartFloor::ZeroOrAbove},
    {"Rsrc", &PartsInUse::Rsrc, nullptr, Unit::Ohm,
     "resistance of the source feeding Cin, ohm (default 0: a stiff source)", PartFloor::ZeroOrAbove},
    {"Lsrc", &PartsInUse::Lsrc, nullptr, Unit::Henry,
     "inductance of the source feeding Cin, H (default 0: a stiff source)", PartFloor::ZeroOrAbove},
}};

// The values the user chose, in kPartFields order; an unset one is the report's minimum
// (ESR, Rsrc, Lsrc: 0).
using PartChoice = std::array<std::optional<double>, kPartCount>;

// Raised by ResolveParts where a part it would take from the report's minimum is no
// part: not above 0, or not a number (a negative Gcp, dVout, F or Iout gives the report
// a negative Cp, Cout or inductance). `part` is its index in kPartFields.
class PartOutOfRange : public std::exception {
 public:
  PartOutOfRange(std::size_t part, double value) : part_(part), value_(value) {}
  std::size_t part() const noexcept { return part_; }
  double value() const noexcept { return value_; }
  const char* what() const noexcept override { return kPartFields[part_].name; }

 private:
  std::size_t part_;
  double value_;
};

// The parts in use for a design whose report gave `minimums`; throws PartOutOfRange
// for a report's minimum that no part can be (a part chosen is the option reader's to
// refuse).
//   Ex: {L1 = 22e-6, others unset} -> L1 22e-6, L2 .. Cin the report's, ESR 0
PartsInUse ResolveParts(const DesignResults& minimums, const PartChoice& choice);

}  // namespace sepic
