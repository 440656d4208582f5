#include "report/loop/LoopTable.h"

#include <cmath>
#include <iterator>

#include "report/analysis/AnalysisTexts.h"
#include "report/loop/LoopCatalog.h"
#include "report/loop/LoopTexts.h"

namespace sepic {
namespace {

// A missing figure, in every language.
constexpr char kNone[] = "—";
constexpr char kDegreeSign[] = "°";
constexpr std::size_t kNameWidth = 32;
constexpr std::size_t kValueWidth = 14;

std::size_t DisplayWidth(const std::string& text) {
  std::size_t width = 0;
  for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

void Pad(std::string& out, const std::string& text, std::size_t width) {
  out += text;
  out.append(width > DisplayWidth(text) ? width - DisplayWidth(text) : 1, ' ');
}

struct Formatter {
  char16_t separator;
  Language language;
  const LoopCatalog& texts;
  std::string operator()(double value, Unit unit) const {
    return FormatQuantity(value, unit, separator, language);
  }
  std::string Degrees(double value) const {
    return FormatQuantity(value, Unit::None, separator, language) + kDegreeSign;
  }
  std::string Decibels(double value) const {
    return FormatQuantity(value, Unit::None, separator, language) + texts.decibel;
  }
  // A warning's value or limit in its quantity's unit.
  std::string Warned(LoopWarningKind kind, double value) const {
    if (!std::isfinite(value)) return kNone;
    switch (kind) {
      case LoopWarningKind::CrossoverAboveRhpZero:
      case LoopWarningKind::UnstablePlant:
        return (*this)(value, Unit::Hertz);
      case LoopWarningKind::LowPhaseMargin:
      case LoopWarningKind::LowPhaseMarginTypeIII:
      case LoopWarningKind::BoostOutOfReach:
      case LoopWarningKind::BoostBeyondTypeIII:
        return Degrees(value);
      case LoopWarningKind::LowGainMargin:
        return Decibels(value);
      case LoopWarningKind::LeavesContinuous:
        return (*this)(value, Unit::Ampere);
      case LoopWarningKind::SeveralCrossings:
      case LoopWarningKind::HalfFrequencyPeaking:
      case LoopWarningKind::UnstableClosedLoop:
      case LoopWarningKind::ControlRipple:
        break;
    }
    return (*this)(value, Unit::None);
  }
};

void AppendSingularities(std::string& out, const char* heading, const std::vector<Singularity>& list,
                         const Formatter& format) {
  out += std::string(heading) + "\n";
  for (const Singularity& s : list) {
    out += "  ";
    Pad(out, format(s.f, Unit::Hertz), kValueWidth);
    Pad(out, s.Q ? "Q " + format(*s.Q, Unit::None) : std::string(format.texts.real), kValueWidth + 4);
    out += std::string(s.rhp ? format.texts.rightHalf : format.texts.leftHalf) + "\n";
  }
}

void AppendPart(std::string& out, const char* name, double snapped, double exact, Unit unit,
                const Formatter& format) {
  out += "  ";
  Pad(out, name, 4);
  Pad(out, format(snapped, unit), kValueWidth);
  out += std::string("(") + format.texts.exact + " " + format(exact, unit) + ")\n";
}

std::string LeastDamped(const LeastDampedPole& least, const Formatter& format) {
  return std::string(format.texts.leastDamped) + format(least.f, Unit::Hertz) + ", " +
         format.texts.dampingRatio + format(least.damping, Unit::None) + ", " + format.texts.envelope +
         format(least.sigma, Unit::None) + format.texts.perSecond;
}

std::string Branch(const DampingBranch& b, const Formatter& format) {
  return format(b.Rd, Unit::Ohm) + ", Cd " + format(b.Cd, Unit::Farad);
}

void AppendMiss(std::string& out, const TargetMiss& miss, double offeredFc, const Formatter& format) {
  const LoopCatalog& texts = format.texts;
  out += texts.notDesigned;
  out += format(miss.fc, Unit::Hertz);
  const bool reasons[] = {miss.crossoverOff, miss.marginsShort, miss.severalCrossings, miss.unstable};
  const char* separator = ": ";
  for (std::size_t i = 0; i < std::size(reasons); ++i) {
    if (!reasons[i]) continue;
    out += separator;
    out += texts.missReasons[i];
    separator = "; ";
  }
  const LoopMargins& m = miss.margins;
  out += " (fc " + (m.fc ? format(*m.fc, Unit::Hertz) : std::string(kNone)) + ", pm " +
         (m.pm ? format.Degrees(*m.pm) : std::string(kNone)) + ", gm " +
         (m.gm ? format.Decibels(*m.gm) : std::string(kNone)) + ").\n";
  if (miss.lowered) {
    out += texts.offered;
    out += format(offeredFc, Unit::Hertz) + ".\n\n";
  } else {
    out += texts.noneHolds;
    out += "\n\n";
  }
}

void AppendClosedLoop(std::string& out, const LoopDesign& d, const Formatter& format) {
  const LoopCatalog& texts = format.texts;
  if (!d.closedLoop.poles.empty())
    AppendSingularities(out, texts.closedLoopPoles, DescribeRoots(d.closedLoop.poles), format);
  if (const auto& least = d.closedLoop.leastDamped) out += LeastDamped(*least, format) + "\n";
  out += std::string(texts.verdicts.at(static_cast<std::size_t>(d.verdict))) + "\n";
  if (const auto& w = d.withDamping) {
    const LoopMargins& m = w->margins;
    out += "\n";
    out += texts.withDamping;
    out += Branch(w->branch, format) + "\n";
    AppendSingularities(out, texts.poles, w->poles, format);
    const std::string fc = m.fc ? format(*m.fc, Unit::Hertz) : kNone;
    const std::string pm = m.pm ? format.Degrees(*m.pm) : kNone;
    const std::string gm = m.gm ? format.Decibels(*m.gm) : kNone;
    for (const std::string& piece :
         {std::string("  "), std::string(texts.crossover), std::string(" "), fc, std::string(", "),
          std::string(texts.phaseMargin), std::string(" "), pm, std::string(", "),
          std::string(texts.gainMargin), std::string(" "), gm}) {
      out += piece;
    }
    out += "\n";
    if (const auto& least = w->closedLoop.leastDamped) out += "  " + LeastDamped(*least, format) + "\n";
    out += "  ";
    out += texts.verdicts.at(static_cast<std::size_t>(w->verdict));
    out += "\n";
  }
}

}  // namespace

std::string LoopTable(const LoopDesign& d, char16_t separator, Language language) {
  const LoopCatalog& texts = LoopTexts(language);
  const Formatter format{separator, language, texts};
  std::string out = std::string(texts.title) + "\n\n" + texts.operatingPoint + "\n";
  const struct {
    const char* name;
    double value;
    Unit unit;
  } point[] = {{"Vin", d.Vin, Unit::Volt},
               {"Iout", d.Iout, Unit::Ampere},
               {"D", d.D, Unit::None},
               {"R", d.R, Unit::Ohm}};
  for (const auto& row : point) {
    out += "  ";
    Pad(out, row.name, 6);
    out += format(row.value, row.unit) + "\n";
  }
  out += "  ";
  Pad(out, "Vout", 6);
  out += format(d.model.Vout, Unit::Volt) + " (" + texts.modelVout + ")\n\n";
  if (d.options.mode == ControlMode::Voltage) {
    out += texts.voltageMode + format(d.vramp, Unit::Volt) + "\n\n";
  } else {
    out += texts.currentMode + format(d.control.Rsense, Unit::Ohm) + ", Se " +
           format(d.control.Se, Unit::VoltPerSecond) + ", Sn " +
           format(d.currentLoop.Sn, Unit::VoltPerSecond) + "\n\n";
  }
  if (const auto& b = d.damping) {
    out += texts.damping + Branch(*b, format) + " (" +
           (b->automatic ? texts.dampingRule : texts.dampingGiven) + "; " + texts.exact + " Rd " +
           format(b->exactRd, Unit::Ohm) + ", Cd " + format(b->exactCd, Unit::Farad) + ")\n\n";
  }
  AppendSingularities(out, texts.poles, d.poles, format);
  AppendSingularities(out, texts.zeros, d.zeros, format);
  out += d.rhpZero ? texts.rhpZero + format(*d.rhpZero, Unit::Hertz) + "\n\n"
                   : std::string(texts.noRhpZero) + "\n\n";

  const Compensator& c = d.compensator;
  const bool three = c.type == CompensatorType::TypeIII;
  out += texts.compensator + std::string(three ? "III" : "II") + texts.compensatorNote +
         format(d.options.vref, Unit::Volt);
  if (d.givenCompensator) {
    out += ";";
    out += texts.givenNote;
    out += "):\n";
  } else {
    out += "; " + std::string(texts.snapped) + " IEC 60063):\n";
  }
  AppendPart(out, "R1", c.R1, d.exact.R1, Unit::Ohm, format);
  AppendPart(out, "Rb", c.Rb, d.exact.Rb, Unit::Ohm, format);
  AppendPart(out, "R2", c.R2, d.exact.R2, Unit::Ohm, format);
  AppendPart(out, "C1", c.C1, d.exact.C1, Unit::Farad, format);
  AppendPart(out, "C2", c.C2, d.exact.C2, Unit::Farad, format);
  if (three) {
    AppendPart(out, "R3", c.R3, d.exact.R3, Unit::Ohm, format);
    AppendPart(out, "C3", c.C3, d.exact.C3, Unit::Farad, format);
  }

  if (d.controlRipple) {
    out += texts.controlRipple;
    out += format(*d.controlRipple, Unit::Volt) + "\n";
  }
  out += texts.dividerVout;
  out += format(d.dividerVout, Unit::Volt) + " (" +
         FormatQuantity(100 * (d.dividerVout / d.inputs.Vout - 1), Unit::None, format.separator,
                        format.language) +
         " %)\n";
  out += "\n";
  const auto row = [&](const char* name, const std::string& target, const std::string& achieved) {
    Pad(out, name, kNameWidth);
    Pad(out, target, kValueWidth);
    out += achieved + "\n";
  };
  if (d.miss) AppendMiss(out, *d.miss, d.targetFc, format);
  row(texts.quantityHeading, texts.targetHeading, texts.achievedHeading);
  const LoopMargins& m = d.margins;
  // A given compensator was asked for no target.
  row(texts.crossover, d.givenCompensator ? kNone : format(d.targetFc, Unit::Hertz),
      m.fc ? format(*m.fc, Unit::Hertz) : kNone);
  row(texts.phaseMargin, d.givenCompensator ? kNone : format.Degrees(d.targetPm),
      m.pm ? format.Degrees(*m.pm) : kNone);
  row(texts.gainMargin, kNone,
      m.gm ? format.Decibels(*m.gm) + " (" + format(*m.fgm, Unit::Hertz) + ")" : kNone);

  out += "\n";
  AppendClosedLoop(out, d, format);
  out += "\n";
  if (d.warnings.empty()) return out + texts.noWarnings + "\n";
  out += std::string(texts.warningsHeading) + "\n";
  for (const LoopWarning& w : d.warnings) {
    out += std::string("  ") + LoopWarningQuantity(w.kind) + " = " + format.Warned(w.kind, w.value) + ", " +
           texts.limit + " " + format.Warned(w.kind, w.limit) + ": " + LoopWarningText(w.kind, language) +
           "\n";
  }
  return out;
}

}  // namespace sepic
