#pragma once

#include <cstring>
#include <string>

#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "design/ParseNumber.h"
#include "report/FormatGeneral.h"
#include "report/RoundToPlaces.h"

namespace sepic {

// What the core makes of inputs whose numbers come out differently at 53 bits: the
// model report, a parse, a format and a rounding that each need the 64-bit
// intermediates. Compared bit for bit.
struct CoreOutcome {
  std::string report;
  double parsed = 0;
  std::u16string formatted;
  double rounded = 0;
  double cp = 0;

  friend bool operator==(const CoreOutcome& a, const CoreOutcome& b) {
    return a.report == b.report && std::memcmp(&a.parsed, &b.parsed, sizeof a.parsed) == 0 &&
           a.formatted == b.formatted && std::memcmp(&a.rounded, &b.rounded, sizeof a.rounded) == 0 &&
           std::memcmp(&a.cp, &b.cp, sizeof a.cp) == 0;
  }
};

inline CoreOutcome RunCore() {
  CoreOutcome outcome;
  outcome.report = ReportBytes(DefaultFieldTexts(), u'.', ReportEncoding::Cp1251, Language::Russian);
  outcome.parsed = ParseNumber("2.2250738585072011e-308");
  outcome.formatted = FormatGeneral(0.1 + 0.2, u'.');
  outcome.rounded = RoundToPlaces(1.0049999999999999, 2);
  outcome.cp = ComputeDesign(ParseInputs(DefaultFieldTexts())).Cp;
  return outcome;
}

// True when a long double sum keeps a bit 2^-60 below its leading one: only a 64-bit
// significand holds it.
inline bool LongDoubleKeeps64Bits() {
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-60L;
  const long double sum = one + tiny;
  return sum - one != 0;
}

}  // namespace sepic
