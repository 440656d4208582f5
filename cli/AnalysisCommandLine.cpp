#include "cli/AnalysisCommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "cli/CommandLine.h"

namespace sepic::cli {
namespace {

struct CommandText {
  AnalysisCommand command;
  std::string_view name;
  std::string_view description;
};
constexpr std::array<CommandText, 3> kCommands{{
    {AnalysisCommand::Analyse, "analyse",
     "Rates the stage at Vin_min, Vin_typ and Vin_max with the report's duties and the parts in use: "
     "every part's currents and voltages, the load below which conduction stops being continuous, "
     "Cout's ESR budget, and warnings."},
    {AnalysisCommand::Sweep, "sweep",
     "Operating points with the parts fixed, one row each, streamed: duty, ratio, losses, efficiency "
     "and ratings; a point below the critical load is marked and its ratings left out, a point that "
     "faults is told as that fault."},
    {AnalysisCommand::Spice, "spice",
     "Writes an ngspice netlist of the stage at one source voltage with the parts in use, the switch "
     "driven at the report's duty, and .meas lines for the figures the analysis gives."},
}};

// The options besides the inputs and the parts; which commands take each.
enum class Setting { Json, Csv, VinRange, LoadRange, SpiceVin };
struct SettingOption {
  std::string_view name;
  Setting setting;
  AnalysisCommand command;
  std::string_view valueName;  // empty: a flag
  std::string_view help;
};
constexpr std::array<SettingOption, 6> kSettings{{
    {"--json", Setting::Json, AnalysisCommand::Analyse, "", "print the analysis as JSON instead of the table"},
    {"--csv", Setting::Csv, AnalysisCommand::Sweep, "", "print CSV, one row per point (the default)"},
    {"--json", Setting::Json, AnalysisCommand::Sweep, "", "print JSON, one row per point"},
    {"--vin", Setting::VinRange, AnalysisCommand::Sweep, "FROM:TO:POINTS",
     "source voltage from FROM to TO, V, in POINTS evenly spaced points (default: Vin_min, Vin_typ, Vin_max)"},
    {"--load", Setting::LoadRange, AnalysisCommand::Sweep, "FROM:TO:POINTS",
     "load from FROM to TO times Iout (FROM above 0), in POINTS evenly spaced points (default 0.1:1:10)"},
    {"--vin", Setting::SpiceVin, AnalysisCommand::Spice, "V", "source voltage to simulate, V (default: Vin_min)"},
}};

std::string_view PartValueName(Unit unit) {
  switch (unit) {
    case Unit::Henry: return "H";
    case Unit::Farad: return "F";
    default: return "OHM";
  }
}

std::string HelpText(AnalysisCommand command) {
  const CommandText& text = kCommands[static_cast<std::size_t>(command)];
  std::string help = std::string(text.description) + "\n";
  help += "Usage: sepic-cli " + std::string(text.name) + " [OPTIONS]\n\nOptions:\n";
  AppendHelpLine(help, "-h,--help", "Print this help message and exit");
  for (const SettingOption& option : kSettings) {
    if (option.command != command) continue;
    const std::string usage = std::string(option.name) + (option.valueName.empty() ? "" : " ") +
                              std::string(option.valueName);
    AppendHelpLine(help, usage, option.help);
  }
  for (const PartField& part : kPartFields) {
    AppendHelpLine(help, std::string("--") + part.name + " " + std::string(PartValueName(part.unit)), part.help);
  }
  for (const InputField& field : kInputFields) {
    AppendHelpLine(help, std::string("--") + field.name + " TEXT",
                   std::string(field.description) + " (default \"" + field.defaultText + "\")");
  }
  help += "\nNumbers are in SI units (V, A, H, F, ohm, W); efficiency (KPD) in percent.\n";
  return help;
}

// A whole text as a finite double, or nothing.
std::optional<double> StrictNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> StrictCount(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// FROM:TO:POINTS; the reason it is refused, or empty.
std::string ReadRange(std::string_view name, std::string_view text, SweepAxis& axis) {
  const std::string option(name);
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return option + " takes FROM:TO:POINTS, not \"" + std::string(text) + "\"";
  const std::optional<double> from = StrictNumber(text.substr(0, first));
  const std::optional<double> to = StrictNumber(text.substr(first + 1, second - first - 1));
  const std::optional<std::uint64_t> count = StrictCount(text.substr(second + 1));
  if (!from || !to) return option + ": FROM and TO must be numbers, not \"" + std::string(text) + "\"";
  if (!count) return option + ": POINTS must be a whole number, not \"" + std::string(text.substr(second + 1)) + "\"";
  if (*count == 0) return option + " needs at least one point";
  if (*from > *to) return option + " runs from FROM up to TO; " + std::string(text) + " runs backwards";
  if (*count == 1 && *from != *to) return option + " with one point needs FROM equal to TO";
  axis = {*from, *to, *count};
  return {};
}

ParsedAnalysisCommandLine UsageError(AnalysisCommand command, const std::string& message) {
  const std::string name(kCommands[static_cast<std::size_t>(command)].name);
  return {std::nullopt, kExitUsage,
          "sepic-cli: " + message + "\nusage: sepic-cli " + name + " [OPTIONS]; see sepic-cli " + name + " --help\n"};
}

}  // namespace

std::optional<AnalysisCommand> FindAnalysisCommand(std::string_view argument) {
  for (const CommandText& text : kCommands) {
    if (argument == text.name) return text.command;
  }
  return std::nullopt;
}

ParsedAnalysisCommandLine ParseAnalysisCommandLine(AnalysisCommand command, int argc, const char* const* argv) {
  AnalysisOptions options;
  options.command = command;
  options.format = command == AnalysisCommand::Analyse ? AnalysisFormat::Table
                   : command == AnalysisCommand::Sweep ? AnalysisFormat::Csv
                                                       : AnalysisFormat::Netlist;
  bool help = false;
  std::vector<std::string> given;  // options that may appear once
  std::string error;
  const auto note = [&error](std::string problem) {
    if (error.empty()) error = std::move(problem);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const std::string name(argument.substr(0, equals));
    const std::optional<std::string_view> attached =
        equals == std::string_view::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
    const auto value = [&]() -> std::optional<std::string_view> {
      if (attached) return attached;
      if (i + 1 < argc) return std::string_view(argv[++i]);
      return std::nullopt;
    };
    if (name == "--help" || name == "-h") {
      help = true;
      continue;
    }
    const auto field = std::find_if(kInputFields.begin(), kInputFields.end(),
                                    [&](const InputField& f) { return name == std::string("--") + f.name; });
    if (field != kInputFields.end()) {
      if (const std::optional<std::string_view> text = value()) {
        options.texts[static_cast<std::size_t>(field - kInputFields.begin())] = *text;
      } else {
        note(name + " needs a text");
      }
      continue;
    }
    const bool repeated = std::find(given.begin(), given.end(), name) != given.end();
    given.push_back(name);
    const auto part = std::find_if(kPartFields.begin(), kPartFields.end(),
                                   [&](const PartField& p) { return name == std::string("--") + p.name; });
    if (part != kPartFields.end()) {
      const std::optional<std::string_view> text = value();
      const bool resistance = part->unit == Unit::Ohm;
      const std::optional<double> number = text ? StrictNumber(*text) : std::nullopt;
      if (repeated) {
        note(name + " may be given once");
      } else if (!text) {
        note(name + " needs " + std::string(PartValueName(part->unit)));
      } else if (!number) {
        note(name + " takes a number in " + std::string(PartValueName(part->unit)) + ", not \"" + std::string(*text) +
             "\"");
      } else if (resistance ? *number < 0 : *number <= 0) {
        note(name + (resistance ? " can't be negative" : " must be above 0"));
      } else {
        options.parts[static_cast<std::size_t>(part - kPartFields.begin())] = *number;
      }
      continue;
    }
    const auto setting = std::find_if(kSettings.begin(), kSettings.end(), [&](const SettingOption& s) {
      return s.command == command && name == s.name;
    });
    if (setting == kSettings.end()) {
      note("The following argument was not expected: " + std::string(argument));
      continue;
    }
    if (repeated) {
      note(name + " may be given once");
      if (!setting->valueName.empty()) value();
      continue;
    }
    if (setting->valueName.empty()) {
      if (attached) {
        note(name + " takes no value");
      } else if (std::any_of(given.begin(), given.end() - 1,
                             [](const std::string& g) { return g == "--json" || g == "--csv"; })) {
        note("--json and --csv exclude each other");
      } else {
        options.format = setting->setting == Setting::Json ? AnalysisFormat::Json : AnalysisFormat::Csv;
      }
      continue;
    }
    const std::optional<std::string_view> text = value();
    if (!text) {
      note(name + " needs " + std::string(setting->valueName));
      continue;
    }
    if (setting->setting == Setting::SpiceVin) {
      options.spiceVin = StrictNumber(*text);
      if (!options.spiceVin) note(name + " takes a number in V, not \"" + std::string(*text) + "\"");
    } else if (setting->setting == Setting::VinRange) {
      SweepAxis axis;
      const std::string problem = ReadRange(name, *text, axis);
      note(problem);
      if (problem.empty()) options.plan.vin = axis;
    } else {
      const std::string problem = ReadRange(name, *text, options.plan.loadFraction);
      note(problem);
      if (problem.empty() && !(options.plan.loadFraction.from > 0)) note(name + ": FROM must be above 0");
    }
  }
  if (help) return {std::nullopt, kExitSuccess, HelpText(command)};
  if (!error.empty()) return UsageError(command, error);
  // A source-voltage range alone sweeps at the design's load.
  const bool loadGiven = std::find(given.begin(), given.end(), "--load") != given.end();
  if (options.plan.vin && !loadGiven) options.plan.loadFraction = {1, 1, 1};
  return {options, kExitSuccess, {}};
}

}  // namespace sepic::cli
