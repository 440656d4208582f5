// The page's control loop, in one call: the design's texts as "Ок" takes them and the
// loop's settings as the console's loop options take them, and everything the loop
// view shows comes back in one outcome: the operating point, the plant's poles and
// zeros, the compensator's values, the margins beside their targets, the warnings and
// the Bode data; or why a setting is refused, or why the point has no loop.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/OptionTable.h"
#include "design/DesignInputs.h"
#include "design/loop/LoopDesign.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/ErrorText.h"
#include "report/JsonText.h"
#include "report/loop/LoopBode.h"
#include "report/loop/LoopCatalog.h"
#include "report/analysis/AnalysisTexts.h"
#include "report/loop/LoopTexts.h"
#include "web/WebOutcome.h"
#include "web/WebParts.h"

namespace sepic::web {
namespace {

// The statuses beside kStatusFault (the operating point faults): a setting refused,
// and a point the averaged model doesn't hold at (discontinuous conduction) or has no
// steady state at.
constexpr int kStatusSettingRefused = kStatusRefused;
constexpr int kStatusNoModel = 3;

// The console's loop options the page has controls for, by their names without dashes.
constexpr std::array<std::string_view, 10> kSettings{"vin", "load", "mode", "vramp", "rsense",
                                                     "se",  "fc",   "pm",   "vref",  "type"};

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

bool IsSetting(std::string_view name) {
  for (std::string_view setting : kSettings) {
    if (setting == name) return true;
  }
  return false;
}

// The console's reader of `--name` for the loop command.
const cli::OptionRow* LoopOptionRow(std::string_view name) {
  for (const cli::OptionRow& row : cli::kOptions) {
    if (row.kind == cli::OptionKind::Setting && (row.commands & cli::kLoop) != 0 &&
        row.name.size() == name.size() + 2 && row.name.substr(2) == name) {
      return &row;
    }
  }
  return nullptr;
}

// The figures the view shows, in groups named as the console's JSON names them; the
// description lists the names, the numbers carry the values in the same order.
class Figures {
 public:
  Figures(std::string& names, std::string& numbers) : names_(names), numbers_(numbers) {}
  void Group(const char* name) {
    names_ += first_group_ ? "[[" : "]], [";
    first_group_ = false;
    first_member_ = true;
    AppendJsonString(names_, name);
    names_ += ", [";
  }
  void Add(const char* name, double value) {
    if (!first_member_) names_ += ", ";
    first_member_ = false;
    AppendJsonString(names_, name);
    AppendNumber(numbers_, value);
  }
  void Add(const char* name, std::optional<double> value) { Add(name, value.value_or(kNone)); }
  void Close() { names_ += first_group_ ? "[]" : "]]]"; }

 private:
  std::string& names_;
  std::string& numbers_;
  bool first_group_ = true;
  bool first_member_ = true;
};

void AddCompensator(Figures& figures, const char* group, const Compensator& c) {
  figures.Group(group);
  figures.Add("type", static_cast<int>(c.type));
  figures.Add("R1", c.R1);
  figures.Add("Rb", c.Rb);
  figures.Add("R2", c.R2);
  figures.Add("C1", c.C1);
  figures.Add("C2", c.C2);
  if (c.type == CompensatorType::TypeIII) {
    figures.Add("R3", c.R3);
    figures.Add("C3", c.C3);
  }
}

// The poles or the zeros: three numbers each (f, Q or NaN for a real one, 1 in the
// right half plane), their count in the description.
void AppendSingularities(std::string& out, std::string& numbers, const char* name,
                         const std::vector<Singularity>& list) {
  out += ", ";
  AppendJsonString(out, name);
  out += ": " + std::to_string(list.size());
  for (const Singularity& s : list) {
    AppendNumber(numbers, s.f);
    AppendNumber(numbers, s.Q.value_or(kNone));
    AppendNumber(numbers, s.rhp ? 1 : 0);
  }
}

// The designed loop: "figures", "poles", "zeros", "warnings" and "bode" in the
// description, their numbers in that order.
void AppendDesign(std::string& out, std::string& numbers, const LoopDesign& d, Language language) {
  out += ", \"mode\": ";
  AppendJsonString(out, d.options.mode == ControlMode::Voltage ? "voltage" : "current");
  out += ", \"figures\": ";
  Figures figures(out, numbers);
  figures.Group("operating_point");
  figures.Add("Vin", d.Vin);
  figures.Add("Iout", d.Iout);
  figures.Add("D", d.D);
  figures.Add("Vout", d.model.Vout);
  figures.Add("R", d.R);
  figures.Group("modulator");
  if (d.options.mode == ControlMode::Voltage) {
    figures.Add("Vramp", d.vramp);
  } else {
    figures.Add("Rsense", d.control.Rsense);
    figures.Add("Se", d.control.Se);
    figures.Add("Sn", d.currentLoop.Sn);
    figures.Add("Fm", d.currentLoop.Fm);
    figures.Add("Q_half", HalfFrequencyQ(d.currentLoop, d.D));
  }
  figures.Group("target");
  figures.Add("fc", d.targetFc);
  figures.Add("pm", d.targetPm);
  figures.Group("achieved");
  figures.Add("fc", d.margins.fc);
  figures.Add("pm", d.margins.pm);
  figures.Add("gm", d.margins.gm);
  figures.Add("fgm", d.margins.fgm);
  figures.Add("crossings", d.margins.crossings);
  figures.Add("rhp_zero", d.rhpZero);
  figures.Add("boost", d.boost);
  figures.Add("vref", d.options.vref);
  AddCompensator(figures, "compensator", d.compensator);
  AddCompensator(figures, "exact", d.exact);
  figures.Group("closed_loop");
  const std::optional<LeastDampedPole>& least = d.closedLoop.leastDamped;
  figures.Add("least_f", least ? std::optional(least->f) : std::nullopt);
  figures.Add("least_damping", least ? std::optional(least->damping) : std::nullopt);
  figures.Add("least_sigma", least ? std::optional(least->sigma) : std::nullopt);
  figures.Add("miss_fc", d.miss ? std::optional(d.miss->fc) : std::nullopt);
  figures.Add("offered_fc", d.miss && d.miss->lowered ? std::optional(d.targetFc) : std::nullopt);
  figures.Close();
  AppendSingularities(out, numbers, "poles", d.poles);
  AppendSingularities(out, numbers, "zeros", d.zeros);
  AppendSingularities(out, numbers, "closed_loop_poles", DescribeRoots(d.closedLoop.poles));
  // The poles' verdict in words, and why a target was missed (its figures in the
  // figures' group "closed_loop").
  out += ", \"verdict\": ";
  AppendJsonString(out, LoopTexts(language).verdicts.at(static_cast<std::size_t>(d.verdict)));
  const std::optional<bool>& stable = d.closedLoop.stable;
  out += stable ? (*stable ? ", \"stable\": true" : ", \"stable\": false") : ", \"stable\": null";
  out += ", \"miss_reasons\": [";
  if (d.miss) {
    const bool reasons[] = {d.miss->crossoverOff, d.miss->marginsShort, d.miss->severalCrossings,
                            d.miss->unstable};
    const char* separator = "";
    for (std::size_t i = 0; i < std::size(reasons); ++i) {
      if (!reasons[i]) continue;
      out += separator;
      AppendJsonString(out, LoopTexts(language).missReasons[i]);
      separator = ", ";
    }
  }
  out += "]";
  // Each warning's value and limit (NaN where there is none) in the numbers.
  out += ", \"warnings\": [";
  for (std::size_t i = 0; i < d.warnings.size(); ++i) {
    const LoopWarning& w = d.warnings[i];
    out += i == 0 ? "{\"quantity\": " : ", {\"quantity\": ";
    AppendJsonString(out, LoopWarningQuantity(w.kind));
    out += ", \"text\": ";
    AppendJsonString(out, LoopWarningText(w.kind, language));
    out += '}';
    AppendNumber(numbers, std::isfinite(w.value) ? w.value : kNone);
    AppendNumber(numbers, w.limit);
  }
  out += "], \"bode\": {\"columns\": [\"f\"";
  for (const BodeColumn& column : kBodeColumns) {
    out += ", ";
    AppendJsonString(out, std::string(column.name) + column.magnitudeSuffix);
    out += ", ";
    AppendJsonString(out, std::string(column.name) + "_deg");
  }
  std::size_t rows = 0;
  ForEachBodeRow(d, [&](double f, const BodeValues& values) {
    AppendNumber(numbers, f);
    for (double value : values) AppendNumber(numbers, value);
    ++rows;
  });
  out += "], \"rows\": " + std::to_string(rows) + '}';
}

// The one UTF-16 unit of a separator's UTF-8 text, '.' for any other text.
char16_t SeparatorUnit(const std::string& text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.size() == 1 && byte(0) < 0x80) return static_cast<char16_t>(byte(0));
  if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0)
    return static_cast<char16_t>(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
  if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0) {
    return static_cast<char16_t>(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
  }
  return u'.';
}

// Part 2: a JSON description; part 3: the numbers as doubles (AppendDesign). The
// description: "settings": {name: the console's words after its option, for each
// setting refused} (status 2, nothing designed); "discontinuous": the console's words
// (status 3); "infeasible": {"text", "quantity"} where the point faults (status 1) or
// the parts give the stage no steady state (status 3); else the design.
void DesignPageLoop(const DesignInputs& inputs, const std::vector<std::string>& texts, Language language) {
  // The parts' words are the stage's to tell; the loop takes the parts it can read,
  // with the page's separator (given as "sep", one UTF-16 unit as UTF-8) as the stage does.
  char16_t separator = u'.';
  for (std::size_t at = kPartCount; at + 1 < texts.size(); at += 2) {
    if (texts[at] == "sep") separator = SeparatorUnit(texts[at + 1]);
  }
  const PartChoice choice = ReadPageParts(texts, language, separator).choice;
  // The settings given, read one by one by the console's own readers, so that each
  // refused one is told with its words.
  cli::Options options;
  std::vector<std::pair<std::string, std::string>> refused;
  for (std::size_t at = kPartCount; at + 1 < texts.size(); at += 2) {
    const std::string& name = texts[at];
    const cli::OptionRow* row = IsSetting(name) ? LoopOptionRow(name) : nullptr;
    if (row == nullptr) continue;
    // The page's rule for numbers first; a text still refused is told as it was typed.
    const std::string text = PageSettingText(row->valueName, texts[at + 1], separator);
    if (std::string words = row->read(text, 0, options); !words.empty()) {
      refused.emplace_back(name, text == texts[at + 1] ? words : row->read(texts[at + 1], 0, options));
    }
  }
  std::string& out = outcome.parts[2];
  out = "{";
  const auto tellRefused = [&] {
    outcome.status = kStatusSettingRefused;
    out += "\"settings\": {";
    for (std::size_t i = 0; i < refused.size(); ++i) {
      if (i > 0) out += ", ";
      AppendJsonString(out, refused[i].first);
      out += ": ";
      AppendJsonString(out, refused[i].second);
    }
    out += "}}";
  };
  if (!refused.empty()) return tellRefused();
  LoopOptions loop = options.loop;
  loop.vin = options.spiceVin;
  try {
    const LoopDesign design = DesignLoop(inputs, choice, loop);
    // Written whole or not at all: a Bode row that faults leaves no half of a design.
    std::string description = "\"designed\": true", numbers = outcome.parts[3];
    AppendDesign(description, numbers, design, language);
    out += description + '}';
    outcome.parts[3] = std::move(numbers);
  } catch (const LoopError& error) {
    outcome.parts[3].clear();
    const std::string option = error.option();
    if (error.problem() == LoopProblem::Discontinuous) {
      outcome.status = kStatusNoModel;
      out += "\"discontinuous\": ";
      AppendJsonString(out, LoopProblemText(error.problem(), language));
      out += '}';
    } else if (IsSetting(option)) {
      refused.emplace_back(option, LoopProblemText(error.problem(), language));
      tellRefused();
    } else {
      outcome.status = kStatusNoModel;
      out += "\"infeasible\": ";
      AppendTextAndQuantity(out, option + " " + LoopProblemText(error.problem(), language), option);
      out += '}';
    }
  } catch (const FloatingPointFault& fault) {
    outcome.status = kStatusFault;
    outcome.parts[3].clear();
    out += "\"infeasible\": ";
    AppendTextAndQuantity(out, ErrorText(FaultMessage(fault.kind(), language)), fault.quantity());
    out += '}';
  } catch (const PartOutOfRange& refusal) {
    outcome.status = kStatusNoModel;
    outcome.parts[3].clear();
    out += "\"infeasible\": ";
    AppendTextAndQuantity(out, PartOutOfRangeText(refusal, language), kPartFields[refusal.part()].name);
    out += '}';
  }
}

}  // namespace
}  // namespace sepic::web

extern "C" {

// The loop view: the thirteen fields as sepic_press read them, then the part texts
// L1..Lsrc ("" for the report's minimum; see ReadFieldsOf), then for each loop setting
// given its name and its text (vin, load, mode, vramp, rsense, se, fc, pm, vref, type;
// one not given is the console's default), NUL-separated, and the language (see
// DesignPageLoop and LanguageOf).
EMSCRIPTEN_KEEPALIVE int sepic_loop(const char* data, int size, int language) {
  using namespace sepic::web;
  return Guarded([&] {
    const ReadFields read = ReadFieldsOf(data, size);
    DesignPageLoop(read.inputs, read.texts, LanguageOf(language));
  });
}

}  // extern "C"
