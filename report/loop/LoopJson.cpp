#include "report/loop/LoopJson.h"

#include <array>
#include <cmath>
#include <optional>

#include "report/JsonText.h"
#include "report/loop/LoopTexts.h"

namespace sepic {
namespace {

// By LoopVerdict: names, the same in every language.
constexpr std::array<const char*, 5> kVerdictNames{"stable", "stable_despite_margins", "unstable",
                                                   "unstable_hidden_mode", "unknown"};

void Member(std::string& out, const char* name, std::optional<double> value, bool first = false) {
  if (!first) out += ", ";
  AppendJsonString(out, name);
  out += ": ";
  if (value) {
    AppendJsonNumber(out, *value);
  } else {
    out += "null";
  }
}

void Singularities(std::string& out, const char* name, const std::vector<Singularity>& list) {
  out += ", ";
  AppendJsonString(out, name);
  out += ": [";
  for (std::size_t i = 0; i < list.size(); ++i) {
    out += i == 0 ? "{" : ", {";
    Member(out, "f", list[i].f, true);
    Member(out, "Q", list[i].Q);
    out += list[i].rhp ? ", \"rhp\": true}" : ", \"rhp\": false}";
  }
  out += "]";
}

void Components(std::string& out, const Compensator& c) {
  out += "{\"type\": ";
  AppendJsonNumber(out, static_cast<int>(c.type));
  Member(out, "R1", c.R1);
  Member(out, "Rb", c.Rb);
  Member(out, "R2", c.R2);
  Member(out, "C1", c.C1);
  Member(out, "C2", c.C2);
  if (c.type == CompensatorType::TypeIII) {
    Member(out, "R3", c.R3);
    Member(out, "C3", c.C3);
  }
}

void Branch(std::string& out, const DampingBranch& b) {
  out += "{";
  Member(out, "Rd", b.Rd, true);
  Member(out, "Cd", b.Cd);
  out += b.automatic ? ", \"rule\": true" : ", \"rule\": false";
  out += ", \"exact\": {";
  Member(out, "Rd", b.exactRd, true);
  Member(out, "Cd", b.exactCd);
  out += "}}";
}

void LeastDamped(std::string& out, const std::optional<LeastDampedPole>& least) {
  out += ", \"least_damped\": ";
  if (!least) {
    out += "null";
    return;
  }
  out += "{";
  Member(out, "f", least->f, true);
  Member(out, "damping", least->damping);
  Member(out, "sigma", least->sigma);
  Member(out, "f_ring", least->fOscillation);
  out += "}";
}

void Stable(std::string& out, const ClosedLoopPoles& poles) {
  out += poles.stable ? (*poles.stable ? ", \"stable\": true" : ", \"stable\": false") : ", \"stable\": null";
}

}  // namespace

std::string LoopJson(const LoopDesign& d, Language language) {
  std::string out = "{\"inputs\": ";
  AppendJsonObject(out, d.inputs, kInputFields);
  out += ", \"results\": ";
  AppendJsonObject(out, d.results, kResultFields);
  out += ", \"parts\": ";
  AppendJsonObject(out, d.parts, kPartFields);
  out += ", \"operating_point\": {";
  Member(out, "Vin", d.Vin, true);
  Member(out, "Iout", d.Iout);
  Member(out, "D", d.D);
  Member(out, "Vout", d.model.Vout);
  Member(out, "R", d.R);
  out += "}";
  if (d.options.mode == ControlMode::Voltage) {
    out += ", \"mode\": \"voltage\", \"modulator\": {";
    Member(out, "Vramp", d.vramp, true);
  } else {
    out += ", \"mode\": \"current\", \"modulator\": {";
    Member(out, "Rsense", d.control.Rsense, true);
    Member(out, "Se", d.control.Se);
    Member(out, "Sn", d.currentLoop.Sn);
    Member(out, "Fm", d.currentLoop.Fm);
    Member(out, "Q_half", HalfFrequencyQ(d.currentLoop, d.D));
  }
  out += "}";
  Singularities(out, "poles", d.poles);
  Singularities(out, "zeros", d.zeros);
  Member(out, "rhp_zero", d.rhpZero);
  out += ", \"target\": ";
  if (d.givenCompensator) {
    out += "null";  // a given compensator was asked for no target
  } else {
    out += "{";
    Member(out, "fc", d.targetFc, true);
    Member(out, "pm", d.targetPm);
    out += "}";
  }
  Member(out, "boost", d.boost);
  out += ", \"compensator\": ";
  Components(out, d.compensator);
  out += ", \"exact\": ";
  Components(out, d.exact);
  out += "}}";
  Member(out, "fc", d.margins.fc);
  Member(out, "pm", d.margins.pm);
  Member(out, "gm", d.margins.gm);
  Member(out, "fgm", d.margins.fgm);
  Member(out, "crossings", d.margins.crossings);
  Singularities(out, "closed_loop_poles", DescribeRoots(d.closedLoop.poles));
  Stable(out, d.closedLoop);
  LeastDamped(out, d.closedLoop.leastDamped);
  out += ", \"verdict\": ";
  AppendJsonString(out, kVerdictNames.at(static_cast<std::size_t>(d.verdict)));
  out += d.givenCompensator ? ", \"given\": true" : ", \"given\": false";
  Member(out, "divider_vout", d.dividerVout);
  Member(out, "vc_ripple", d.controlRipple);
  out += ", \"not_designed\": ";
  if (const auto& miss = d.miss) {
    out += "{";
    Member(out, "fc", miss->fc, true);
    Member(out, "achieved_fc", miss->margins.fc);
    Member(out, "achieved_pm", miss->margins.pm);
    Member(out, "achieved_gm", miss->margins.gm);
    Member(out, "crossings", miss->margins.crossings);
    out += ", \"reasons\": [";
    const struct {
      bool holds;
      const char* name;
    } reasons[] = {{miss->crossoverOff, "crossover"},
                   {miss->marginsShort, "margins"},
                   {miss->severalCrossings, "crossings"},
                   {miss->unstable, "unstable"}};
    const char* separator = "";
    for (const auto& r : reasons) {
      if (!r.holds) continue;
      out += separator;
      AppendJsonString(out, r.name);
      separator = ", ";
    }
    out += miss->lowered ? "], \"lowered\": true}" : "], \"lowered\": false}";
  } else {
    out += "null";
  }
  out += ", \"damping\": ";
  if (d.damping) {
    Branch(out, *d.damping);
  } else {
    out += "null";
  }
  out += ", \"with_damping\": ";
  if (const auto& w = d.withDamping) {
    out += "{\"damping\": ";
    Branch(out, w->branch);
    Singularities(out, "poles", w->poles);
    Member(out, "fc", w->margins.fc);
    Member(out, "pm", w->margins.pm);
    Member(out, "gm", w->margins.gm);
    Stable(out, w->closedLoop);
    LeastDamped(out, w->closedLoop.leastDamped);
    out += ", \"verdict\": ";
    AppendJsonString(out, kVerdictNames.at(static_cast<std::size_t>(w->verdict)));
    out += "}";
  } else {
    out += "null";
  }
  out += ", \"warnings\": [";
  for (std::size_t i = 0; i < d.warnings.size(); ++i) {
    const LoopWarning& w = d.warnings[i];
    out += i == 0 ? "{\"quantity\": " : ", {\"quantity\": ";
    AppendJsonString(out, LoopWarningQuantity(w.kind));
    Member(out, "value", std::isfinite(w.value) ? std::optional(w.value) : std::nullopt);
    Member(out, "limit", std::isfinite(w.limit) ? std::optional(w.limit) : std::nullopt);
    out += ", \"text\": ";
    AppendJsonString(out, LoopWarningText(w.kind, language));
    out += "}";
  }
  out += "]}";
  return out;
}

}  // namespace sepic
