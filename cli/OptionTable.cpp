#include "cli/OptionTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

#include "cli/NumberText.h"
#include "cli/ToleranceOptions.h"
#include "cli/VisibleText.h"
#include "design/analysis/PartValue.h"
#include "platform/text/Language.h"
#include "report/DecimalSeparator.h"
#include "report/loop/LoopTexts.h"

namespace sepic::cli {
namespace {

constexpr FormatSet kReportFile = Formats(Format::ReportFile);
constexpr FormatSet kReportBytes = Formats(Format::ReportFile) | Formats(Format::ReportStdout);

// FROM:TO:POINTS; the reason it is refused, or empty.
std::string ReadRange(std::string_view text, SweepAxis& axis) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
  if (second == std::string_view::npos) return "takes FROM:TO:POINTS, not " + ShownArgument(text);
  const std::optional<double> from = StrictNumber(text.substr(0, first));
  const std::optional<double> to = StrictNumber(text.substr(first + 1, second - first - 1));
  const std::optional<std::uint64_t> count = StrictCount(text.substr(second + 1));
  if (!from || !to) return ": FROM and TO must be numbers, not " + ShownArgument(text);
  if (!count) return ": POINTS must be a whole number, not " + ShownArgument(text.substr(second + 1));
  if (*count == 0) return "needs at least one point";
  if (*from > *to) return "runs from FROM up to TO; " + ShownArgument(text) + " runs backwards";
  if (*count == 1 && *from != *to) return "with one point needs FROM equal to TO";
  axis = {*from, *to, *count};
  return {};
}

std::string ReadField(std::string_view value, std::size_t index, Options& options) {
  options.texts[index] = value;
  return {};
}

std::string ReadPart(std::string_view value, std::size_t index, Options& options) {
  const PartValue part = ReadPartValue(index, value);
  if (part.problem == PartProblem::None) {
    options.parts[index] = part.value;
    return {};
  }
  return PartRefusal(index, part.problem, ShownArgument(value), MessageLanguage(options));
}

std::string ReadPartData(std::string_view value, std::size_t index, Options& options) {
  if (index >= kPartDataFields.size()) {
    std::string why;
    const std::optional<CoreData> core = ParseCore(value, why);
    if (!core) return why + ", not " + ShownArgument(value);
    options.partData.*kCoreOptions[index - kPartDataFields.size()].member = core;
    return {};
  }
  const PartDataField& field = kPartDataFields[index];
  const std::optional<double> number = StrictNumber(value);
  if (!number) return "takes a number, not " + ShownArgument(value);
  if (!WithinBounds(field, *number)) return BoundsWords(field);
  options.partData.*field.member = *number;
  return {};
}

std::string ReadOpen(std::string_view, std::size_t, Options& options) {
  options.openViewer = true;
  return {};
}

std::string ReadDirectory(std::string_view value, std::size_t, Options& options) {
  if (value.empty()) return "needs a directory, not \"\"";
  options.directory = value;
  return {};
}

std::string ReadEncoding(std::string_view value, std::size_t, Options& options) {
  if (value == "cp1251") {
    options.encoding = ReportEncoding::Cp1251;
  } else if (value == "utf-8") {
    options.encoding = ReportEncoding::Utf8;
  } else {
    return "is cp1251 or utf-8, not " + ShownArgument(value);
  }
  return {};
}

std::string ReadDecimalSeparator(std::string_view value, std::size_t, Options& options) {
  SeparatorReading reading = ReadSeparatorText(value, ShownArgument(value), MessageLanguage(options));
  options.decimalSeparator = reading.separator;
  return std::move(reading.refusal);
}

// The languages' codes as --lang's help shows them.
//   Ex: kLanguageCodes.data() -> "ru|en"
constexpr auto kLanguageCodes = JoinedLanguageCodes<'|'>();

// A code of kLanguages; the refusal lists them all.
//   Ex: "de" -> "is ru or en, not de"
std::string ReadLanguage(std::string_view value, std::size_t, Options& options) {
  options.language = LanguageFromCode(value);
  if (options.language) return {};
  std::string refusal = "is ";
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    if (i > 0) refusal += i + 1 < kLanguageCount ? ", " : " or ";
    refusal += kLanguages[i].code;
  }
  return refusal + ", not " + ShownArgument(value);
}

std::string ReadVinRange(std::string_view value, std::size_t, Options& options) {
  SweepAxis axis;
  std::string problem = ReadRange(value, axis);
  if (problem.empty()) options.plan.vin = axis;
  return problem;
}

std::string ReadLoadRange(std::string_view value, std::size_t, Options& options) {
  std::string problem = ReadRange(value, options.plan.loadFraction);
  if (problem.empty() && !(options.plan.loadFraction.from > 0)) return ": FROM must be above 0";
  return problem;
}

std::string ReadSpiceVin(std::string_view value, std::size_t, Options& options) {
  options.spiceVin = StrictNumber(value);
  if (!options.spiceVin) return "takes a number in V, not " + ShownArgument(value);
  return {};
}

// The formats the loop's design shapes: the loop's own and spice's two loop netlists.
constexpr FormatSet kLoopFormats = Formats(Format::Table) | Formats(Format::Json) | Formats(Format::Csv) |
                                   Formats(Format::AveragedNetlist) | Formats(Format::LoopNetlist);

// A number for a loop setting: "" when it is one, else the words after the option.
std::string ReadLoopNumber(std::string_view value, const char* unit, double& into) {
  const std::optional<double> number = StrictNumber(value);
  if (!number) return std::string("takes a number in ") + unit + ", not " + ShownArgument(value);
  into = *number;
  return {};
}

std::string ReadLoopOptional(std::string_view value, const char* unit, std::optional<double>& into) {
  double number = 0;
  std::string problem = ReadLoopNumber(value, unit, number);
  if (problem.empty()) into = number;
  return problem;
}

std::string ReadLoopLoad(std::string_view value, std::size_t, Options& o) {
  return ReadLoopNumber(value, "times Iout", o.loop.load);
}
std::string ReadVramp(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "V", o.loop.vramp);
}
std::string ReadRsense(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "ohm", o.loop.rsense);
}
std::string ReadSe(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "V/s", o.loop.se);
}
std::string ReadFc(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "Hz", o.loop.fc);
}
std::string ReadPm(std::string_view value, std::size_t, Options& o) {
  return ReadLoopNumber(value, "degrees", o.loop.pm);
}
std::string ReadVref(std::string_view value, std::size_t, Options& o) {
  return ReadLoopNumber(value, "V", o.loop.vref);
}
// A whole count, as the simulator's `.ac dec N` takes it: 1.5 would be 5 rows here and
// 6 there.
std::string ReadPoints(std::string_view value, std::size_t, Options& o) {
  const std::optional<std::uint64_t> count = StrictCount(value);
  if (!count || *count < 1 || *count > static_cast<std::uint64_t>(kMostPointsPerDecade)) {
    return std::string(LoopProblemText(LoopProblem::PointsOutOfRange, MessageLanguage(o))) + ", not " +
           ShownArgument(value);
  }
  o.loop.pointsPerDecade = static_cast<int>(*count);
  return {};
}
std::string ReadInject(std::string_view value, std::size_t, Options& o) {
  std::string problem = ReadLoopOptional(value, "Hz", o.injectHz);
  if (problem.empty() && !(*o.injectHz > 0)) return "must be a number above 0";
  return problem;
}

std::string ReadDamping(std::string_view value, std::size_t, Options& o) {
  if (value != "auto") return "is auto, not " + ShownArgument(value);
  o.loop.dampingAuto = true;
  return {};
}
std::string ReadRd(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "ohm", o.loop.Rd);
}
std::string ReadCd(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "F", o.loop.Cd);
}

// A given compensator's values, in the order of their rows.
std::string ReadR1(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "ohm", o.loop.given.R1);
}
std::string ReadR2(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "ohm", o.loop.given.R2);
}
std::string ReadC1(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "F", o.loop.given.C1);
}
std::string ReadC2(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "F", o.loop.given.C2);
}
std::string ReadR3(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "ohm", o.loop.given.R3);
}
std::string ReadC3(std::string_view value, std::size_t, Options& o) {
  return ReadLoopOptional(value, "F", o.loop.given.C3);
}

std::string ReadMode(std::string_view value, std::size_t, Options& o) {
  if (value == "voltage") {
    o.loop.mode = ControlMode::Voltage;
  } else if (value == "current") {
    o.loop.mode = ControlMode::Current;
  } else {
    return "is voltage or current, not " + ShownArgument(value);
  }
  return {};
}

std::string ReadType(std::string_view value, std::size_t, Options& o) {
  if (value == "2") {
    o.loop.type = CompensatorType::TypeII;
  } else if (value == "3") {
    o.loop.type = CompensatorType::TypeIII;
  } else {
    return "is 2 or 3, not " + ShownArgument(value);
  }
  return {};
}

// A source-voltage range alone sweeps at the design's load.
void CompleteSweep(Options& options, const std::vector<std::string>& given) {
  const bool loadGiven = std::find(given.begin(), given.end(), "--load") != given.end();
  if (options.plan.vin && !loadGiven) options.plan.loadFraction = {1, 1, 1};
}

}  // namespace

// In the order each command's help lists them.
constinit const std::array<OptionRow, 66> kOptions{{
    {OptionKind::Help,
     "-h,--help",
     "",
     kEveryCommand,
     kEveryFormat,
     {},
     nullptr,
     "Print this help message and exit"},
    {OptionKind::Version,
     "--version",
     "",
     kReport,
     kEveryFormat,
     {},
     nullptr,
     "Display program version information and exit"},
    {OptionKind::Setting,
     "--lang",
     kLanguageCodes.data(),
     kEveryCommand,
     kEveryFormat,
     {},
     ReadLanguage,
     "language of the report, tables and messages (default: Russian report, English messages)"},
    // The report.
    {OptionKind::Flag, "--json", "", kReport, kEveryFormat, Format::Json, nullptr,
     "print inputs and results as JSON instead of writing a report"},
    {OptionKind::Flag, "--stdout", "", kReport, kEveryFormat, Format::ReportStdout, nullptr,
     "write the report's bytes to stdout instead of a file"},
    {OptionKind::Flag,
     "--open",
     "",
     kReport,
     kReportFile,
     {},
     ReadOpen,
     "open the written report in the desktop's viewer"},
    {OptionKind::Setting,
     "--dir",
     "DIR",
     kReport,
     kReportFile,
     {},
     ReadDirectory,
     "report directory (default: the current directory)"},
    {OptionKind::Setting,
     "--encoding",
     "cp1251|utf-8",
     kReport,
     kReportBytes,
     {},
     ReadEncoding,
     "report encoding: cp1251 (default) or utf-8"},
    {OptionKind::Setting,
     "--decimal-separator",
     "C",
     kReport,
     kReportBytes,
     {},
     ReadDecimalSeparator,
     "decimal separator (default: the locale's)"},
    // The stage at work.
    {OptionKind::Flag, "--json", "", kAnalyse, kEveryFormat, Format::Json, nullptr,
     "print the analysis as JSON instead of the table"},
    {OptionKind::Setting,
     "--decimal-separator",
     "C",
     kAnalyse,
     Formats(Format::Table),
     {},
     ReadDecimalSeparator,
     "the table's decimal separator (default: the locale's)"},
    {OptionKind::Flag, "--json", "", kSweep, kEveryFormat, Format::Json, nullptr,
     "print JSON, one row per point"},
    {OptionKind::Flag, "--csv", "", kSweep, kEveryFormat, Format::Csv, nullptr,
     "print CSV, one row per point (the default)"},
    {OptionKind::Setting,
     "--vin",
     "FROM:TO:POINTS",
     kSweep,
     kEveryFormat,
     {},
     ReadVinRange,
     "source voltage from FROM to TO, V, in POINTS evenly spaced points (default: Vin_min, Vin_typ, "
     "Vin_max)"},
    {OptionKind::Setting,
     "--load",
     "FROM:TO:POINTS",
     kSweep,
     kEveryFormat,
     {},
     ReadLoadRange,
     "load from FROM to TO times Iout (FROM above 0), in POINTS evenly spaced points (default 0.1:1:10)"},
    {OptionKind::Flag, "--ac", "", kSpice, kEveryFormat, Format::AveragedNetlist, nullptr,
     "the averaged model of continuous conduction instead, with .op and .ac (v(out) is Gvd)"},
    {OptionKind::Flag, "--loop", "", kSpice, kEveryFormat, Format::LoopNetlist, nullptr,
     "the switching stage closed by the designed compensator instead, with a load step from half to full"},
    {OptionKind::Setting,
     "--inject",
     "HZ",
     kSpice,
     Formats(Format::LoopNetlist),
     {},
     ReadInject,
     "with --loop: no load step, a sine into the duty at HZ, and .meas lines for Gvd and the loop gain "
     "there"},
    // The control loop.
    {OptionKind::Flag, "--json", "", kLoop, kEveryFormat, Format::Json, nullptr, "print the loop as JSON"},
    {OptionKind::Flag, "--csv", "", kLoop, kEveryFormat, Format::Csv, nullptr,
     "print the Bode data as CSV, F/1000 to F/2 (f,Gvd_dB,Gvd_deg,Gp_dB,Gp_deg,Gc_dB,Gc_deg,T_dB,T_deg,...)"},
    {OptionKind::Setting,
     "--decimal-separator",
     "C",
     kLoop,
     Formats(Format::Table),
     {},
     ReadDecimalSeparator,
     "the table's decimal separator (default: the locale's)"},
    {OptionKind::Setting,
     "--vin",
     "V",
     kSpice | kLoop,
     kEveryFormat,
     {},
     ReadSpiceVin,
     "source voltage of the operating point, V (default: Vin_min)"},
    {OptionKind::Setting,
     "--load",
     "X",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadLoopLoad,
     "the loop's load, times Iout (default 1)"},
    {OptionKind::Setting,
     "--mode",
     "voltage|current",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadMode,
     "control mode: voltage (default) or peak current"},
    {OptionKind::Setting,
     "--vramp",
     "V",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadVramp,
     "voltage mode: the PWM ramp's amplitude, V (default 1)"},
    {OptionKind::Setting,
     "--rsense",
     "OHM",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadRsense,
     "current mode: the switch current's sense resistance, ohm (required)"},
    {OptionKind::Setting,
     "--se",
     "V/S",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadSe,
     "current mode: the compensating ramp's slope, V/s, above 0 (default: the sensed current's down-slope "
     "times Rsense)"},
    {OptionKind::Setting,
     "--fc",
     "HZ",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadFc,
     "target crossover, Hz, from F/1000, below F/2 (default: the lower of F/10 and a quarter of the lowest "
     "RHP zero)"},
    {OptionKind::Setting,
     "--pm",
     "DEG",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadPm,
     "target phase margin, degrees, between 0 and 90 (default 60)"},
    {OptionKind::Setting,
     "--vref",
     "V",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadVref,
     "the error amplifier's reference, V, below Vout (default 1.25)"},
    {OptionKind::Setting,
     "--type",
     "2|3",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadType,
     "compensator type (default: 3 in voltage mode, 2 in current mode)"},
    {OptionKind::Setting,
     "--damping",
     "auto",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadDamping,
     "an Rd-Cd branch across Cp, sized by the rule Cd = 4 Cp, Rd for the lowest resonant peak"},
    {OptionKind::Setting,
     "--Rd",
     "OHM",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadRd,
     "the damping branch's resistance across Cp, ohm (with --Cd)"},
    {OptionKind::Setting,
     "--Cd",
     "F",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadCd,
     "the damping branch's capacitance across Cp, F (with --Rd)"},
    {OptionKind::Setting,
     "--R1",
     "OHM",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadR1,
     "a given compensator: the divider's upper resistor, ohm (default 10k)"},
    {OptionKind::Setting,
     "--R2",
     "OHM",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadR2,
     "a given compensator, evaluated instead of designed: R2 in series with C1, ohm"},
    {OptionKind::Setting,
     "--C1",
     "F",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadC1,
     "a given compensator: C1, F"},
    {OptionKind::Setting,
     "--C2",
     "F",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadC2,
     "a given compensator: C2 across R2 and C1, F (default none)"},
    {OptionKind::Setting,
     "--R3",
     "OHM",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadR3,
     "a given compensator, type III: R3 in series with C3 across R1, ohm"},
    {OptionKind::Setting,
     "--C3",
     "F",
     kSpice | kLoop,
     kLoopFormats,
     {},
     ReadC3,
     "a given compensator, type III: C3, F"},
    {OptionKind::Setting,
     "--points",
     "N",
     kSpice | kLoop,
     Formats(Format::Csv) | Formats(Format::AveragedNetlist),
     {},
     ReadPoints,
     "Bode points a decade, a whole number from 1 to 10000 (default 50)"},
    // The tolerance study.
    {OptionKind::Flag, "--json", "", kTolerance, kEveryFormat, Format::Json, nullptr,
     "print the worst case, statistics, histograms and yield as JSON"},
    {OptionKind::Flag, "--csv", "", kTolerance, kEveryFormat, Format::Csv, nullptr,
     "print CSV, one row per sample (streamed): index, status, each tolerance's value, each figure"},
    {OptionKind::Setting,
     "--decimal-separator",
     "C",
     kTolerance,
     Formats(Format::Table),
     {},
     ReadDecimalSeparator,
     "the table's decimal separator (default: the locale's)"},
    {OptionKind::Repeated,
     "--tol",
     "NAME=SPEC",
     kTolerance,
     kEveryFormat,
     {},
     ReadTolerance,
     "a tolerance, as often as needed: SPEC ±20% (or +-20%), -20%+80%, or absolute ±5m; NAME a part, "
     "RL1 RL2 Rsw Rcp Vd F, or a data-sheet figure"},
    {OptionKind::Setting,
     "--dist",
     "normal|uniform|corner",
     kTolerance,
     kEveryFormat,
     {},
     ReadDistribution,
     "how samples lie within a tolerance: normal, 3 sigma at its ends, truncated there (default), uniform, "
     "or "
     "its two ends"},
    {OptionKind::Setting,
     "--samples",
     "N",
     kTolerance,
     kEveryFormat,
     {},
     ReadSamples,
     "Monte Carlo samples, 1 to 10000000 (default 10000)"},
    {OptionKind::Setting,
     "--seed",
     "S",
     kTolerance,
     kEveryFormat,
     {},
     ReadSeed,
     "the samples' seed (default 1): the same seed gives the same output on any edition and threads"},
    {OptionKind::Setting,
     "--threads",
     "N",
     kTolerance,
     kEveryFormat,
     {},
     ReadThreads,
     "threads to rate the samples on, 1 to 256 (default: the machine's cores)"},
    {OptionKind::Setting,
     "--ambient",
     "FROM:TO",
     kTolerance,
     kEveryFormat,
     {},
     ReadAmbient,
     "ambient temperature range, °C, a tolerance of its own (default 25)"},
    {OptionKind::Setting,
     "--theta-sw",
     "K/W",
     kTolerance,
     kEveryFormat,
     {},
     ReadThetaSwitch,
     "switch: thermal resistance junction to ambient, K/W (rates its Tj)"},
    {OptionKind::Setting,
     "--theta-d",
     "K/W",
     kTolerance,
     kEveryFormat,
     {},
     ReadThetaDiode,
     "diode: thermal resistance junction to ambient, K/W (rates its Tj)"},
    {OptionKind::Setting,
     "--theta-L1",
     "K/W",
     kTolerance,
     kEveryFormat,
     {},
     ReadThetaL1,
     "L1: hot-spot thermal resistance to ambient, K/W (its copper at 0.393 %/K)"},
    {OptionKind::Setting,
     "--theta-L2",
     "K/W",
     kTolerance,
     kEveryFormat,
     {},
     ReadThetaL2,
     "L2: as --theta-L1"},
    {OptionKind::Setting,
     "--Rds-tc",
     "TC",
     kTolerance,
     kEveryFormat,
     {},
     ReadRdsTc,
     "Rds against Tj from Rsw at 25 °C: below 0.5 a factor per kelvin, else the exponent of (T/298.15 K)"},
    {OptionKind::Setting,
     "--Vf-tc",
     "V/K",
     kTolerance,
     kEveryFormat,
     {},
     ReadVfTc,
     "the diode's drop against Tj from 25 °C, V/K (about -0.002)"},
    {OptionKind::Setting,
     "--load-min",
     "X",
     kTolerance,
     kEveryFormat,
     {},
     ReadLoadMin,
     "the least load, times Iout: a limit that conduction stays continuous there"},
    {OptionKind::Setting,
     "--Isat-L1",
     "A",
     kTolerance,
     kEveryFormat,
     {},
     ReadIsatL1,
     "a limit: L1's saturation current against its peak, A"},
    {OptionKind::Setting,
     "--Isat-L2",
     "A",
     kTolerance,
     kEveryFormat,
     {},
     ReadIsatL2,
     "a limit: L2's saturation current against its peak, A"},
    {OptionKind::Setting,
     "--Vds-rating",
     "V",
     kTolerance,
     kEveryFormat,
     {},
     ReadVdsRating,
     "a limit: the switch's voltage rating against Vsw, V"},
    {OptionKind::Setting,
     "--Vr-rating",
     "V",
     kTolerance,
     kEveryFormat,
     {},
     ReadVrRating,
     "a limit: the diode's reverse rating against Vd_rev, V"},
    {OptionKind::Setting,
     "--pm-min",
     "DEG",
     kTolerance,
     kEveryFormat,
     {},
     ReadPmMin,
     "a limit: the least phase margin, degrees (default 45; the gain margin's is 10 dB)"},
    {OptionKind::Setting,
     "--Tj-max",
     "C",
     kTolerance,
     kEveryFormat,
     {},
     ReadTjMax,
     "a limit: the junctions' highest temperature, °C (needs --theta-sw or --theta-d)"},
    {OptionKind::Parts, "--NAME", "", kStageCommands, kEveryFormat, {}, ReadPart, ""},
    // Not the loop's: its averaged model has no switching edges, charges, cores or coupling.
    {OptionKind::PartData,
     "--NAME",
     "",
     kAnalyse | kSweep | kSpice | kTolerance,
     kEveryFormat,
     {},
     ReadPartData,
     ""},
    {OptionKind::Fields, "--NAME", "TEXT", kEveryCommand, kEveryFormat, {}, ReadField, ""},
}};

constinit const std::array<CommandRow, 6> kCommands{{
    {Command::Report, "", Format::ReportFile,
     "SEPIC converter design calculator: computes a design from 13 parameters and writes the report "
     "sepic.txt.",
     "Usage: sepic-cli [OPTIONS]\n"
     "       sepic-cli analyse|sweep|spice|loop [OPTIONS]   (see sepic-cli COMMAND --help)\n",
     "usage: sepic-cli [--json | --stdout] [--NAME TEXT]... [--dir DIR] [--encoding cp1251|utf-8] "
     "[--decimal-separator C] [--open]; see --help\n",
     "Each option may be given once; -- ends the options, and nothing may follow it.\n"
     "--dir and --open apply to the report file only, not to --json or --stdout;\n"
     "--encoding and --decimal-separator shape the report, not --json.\n",
     nullptr},
    {Command::Analyse, "analyse", Format::Table,
     "Rates the stage at Vin_min, Vin_typ and Vin_max with the report's duties and the parts in use: "
     "every part's currents and voltages, the load below which conduction stops being continuous, "
     "Cout's ESR budget, and warnings.",
     "Usage: sepic-cli analyse [OPTIONS]\n",
     "usage: sepic-cli analyse [OPTIONS]; see sepic-cli analyse --help\n",
     "Numbers are in SI units (V, A, H, F, ohm, W); efficiency (KPD) in percent.\n", nullptr},
    {Command::Sweep, "sweep", Format::Csv,
     "Operating points with the parts fixed, one row each, streamed: duty, ratio, losses, efficiency "
     "and ratings; a point below the critical load is marked and its ratings left out, a point that "
     "faults is told as that fault.",
     "Usage: sepic-cli sweep [OPTIONS]\n", "usage: sepic-cli sweep [OPTIONS]; see sepic-cli sweep --help\n",
     "Numbers are in SI units (V, A, H, F, ohm, W); efficiency (KPD) in percent.\n", CompleteSweep},
    {Command::Spice, "spice", Format::Netlist,
     "Writes an ngspice netlist of the stage at one source voltage with the parts in use, the switch "
     "driven at the report's duty, and .meas lines for the figures the analysis gives.",
     "Usage: sepic-cli spice [OPTIONS]\n", "usage: sepic-cli spice [OPTIONS]; see sepic-cli spice --help\n",
     "Numbers are in SI units (V, A, H, F, ohm, W); efficiency (KPD) in percent.\n", nullptr},
    {Command::Loop, "loop", Format::Table,
     "Designs the control loop at one operating point: the averaged model of continuous conduction with "
     "the parts in use, its poles and zeros (the right-half-plane zero named), a Type II or III "
     "compensator for the target crossover and phase margin with values snapped to IEC 60063 (E96 "
     "divider, E24 resistors, E12 capacitors), and the crossover and margins they achieve.",
     "Usage: sepic-cli loop [OPTIONS]\n", "usage: sepic-cli loop [OPTIONS]; see sepic-cli loop --help\n",
     "Numbers are in SI units (V, A, H, F, ohm, Hz); phases in degrees, gains in dB. Peak current mode "
     "follows Ridley's sampled-data model (1991).\n",
     nullptr},
    {Command::Tolerance, "tolerance", Format::Table,
     "Holds the design to its parts' tolerances and temperature: the worst case of every rating, loss, "
     "temperature and loop margin over the tolerance box (the corner named, the swings ranked), Monte Carlo "
     "statistics of each (mean, sigma, percentiles) and the yield against each limit.",
     "Usage: sepic-cli tolerance [OPTIONS]\n",
     "usage: sepic-cli tolerance [OPTIONS]; see sepic-cli tolerance --help\n",
     "Numbers are in SI units (V, A, H, F, ohm, W, Hz); temperatures in °C. A tolerance multiplies the "
     "nominal value (the report's minimum or the part chosen). The loop keeps the nominal design's "
     "compensator.\n",
     nullptr},
}};

bool CommandTakesPart(Command command, std::size_t part) {
  if (command != Command::Loop) return true;
  // The loop's averaged model: the stage from the source on, without Cin and the source's impedance.
  const double PartsInUse::*member = kPartFields.at(part).member;
  return member == &PartsInUse::L1 || member == &PartsInUse::L2 || member == &PartsInUse::Cp ||
         member == &PartsInUse::Cout || member == &PartsInUse::ESR;
}

const CommandRow& CommandRowOf(Command command) {
  return *std::find_if(kCommands.begin(), kCommands.end(),
                       [&](const CommandRow& row) { return row.command == command; });
}

std::vector<HelpLine> HelpLines(Command command) {
  std::vector<HelpLine> lines;
  for (const OptionRow& row : kOptions) {
    if ((row.commands & Commands(command)) == 0) continue;
    switch (row.kind) {
      case OptionKind::Fields:
        for (const InputField& field : kInputFields) {
          lines.push_back({std::string("--") + field.name + " " + std::string(row.valueName),
                           std::string(field.description) + " (default \"" + field.defaultText + "\")"});
        }
        break;
      case OptionKind::Parts:
        for (std::size_t part = 0; part < kPartCount; ++part) {
          if (!CommandTakesPart(command, part)) continue;
          lines.push_back(
              {std::string("--") + kPartFields[part].name + " " + std::string(PartUnitSymbol(part)),
               kPartFields[part].help});
        }
        break;
      case OptionKind::PartData:
        for (std::size_t i = 0; i < kPartDataFields.size() + kCoreOptions.size(); ++i) {
          const bool core = i >= kPartDataFields.size();
          const char* name = core ? kCoreOptions[i - kPartDataFields.size()].name : kPartDataFields[i].name;
          const char* text = core ? kCoreOptions[i - kPartDataFields.size()].help : kPartDataFields[i].help;
          lines.push_back({std::string("--") + name + " " + std::string(PartDataValueName(i)), text});
        }
        break;
      default:
        lines.push_back(
            {std::string(row.name) + (row.valueName.empty() ? "" : " ") + std::string(row.valueName),
             std::string(row.help)});
    }
  }
  return lines;
}

std::string_view PartDataValueName(std::size_t index) {
  return index < kPartDataFields.size() ? kPartDataFields[index].unit : "K,ALPHA,BETA,N,AE,VE";
}

}  // namespace sepic::cli
