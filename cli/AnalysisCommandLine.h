#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/Sweep.h"

namespace sepic::cli {

// The console's commands on the stage at work, named by the first argument.
enum class AnalysisCommand {
  Analyse,  // ratings at the three source voltages, limits, warnings
  Sweep,    // operating points over source voltage and load
  Spice,    // a circuit simulator's netlist of the stage at one source voltage
};

enum class AnalysisFormat { Table, Json, Csv, Netlist };

struct AnalysisOptions {
  AnalysisCommand command = AnalysisCommand::Analyse;
  AnalysisFormat format = AnalysisFormat::Table;
  FieldTexts texts = DefaultFieldTexts();
  PartChoice parts;
  SweepPlan plan;
  std::optional<double> spiceVin;  // unset: Vin_min
};

struct ParsedAnalysisCommandLine {
  std::optional<AnalysisOptions> options;
  int exitStatus = 0;
  std::string message;  // the help (status 0, stdout) or a usage error (status 2, stderr)
};

// The command a first argument names ("analyse", "sweep", "spice"); nothing for any
// other argument, which leaves the command line to the report's options.
std::optional<AnalysisCommand> FindAnalysisCommand(std::string_view argument);

// Reads the options after the command's name (argv[0]): the 13 inputs as `--NAME TEXT`
// (the last one given wins), the parts in use (`--L1 H` ... `--ESR OHM`: a finite number,
// above 0, ESR 0 or above), the format, and for a sweep the ranges `--vin FROM:TO:POINTS`
// (volts) and `--load FROM:TO:POINTS` (times Iout, FROM above 0); for spice `--vin V`.
// Values follow as the next argument or after "="; each option but the inputs once.
// --help anywhere wins.
//   Ex: {"sweep", "--vin", "9:36:28", "--csv"} -> 28 source voltages, load 0.1..1 x 10
//   Ex: {"sweep", "--vin", "36:9:28"} -> status 2, "--vin runs from FROM up to TO ..."
ParsedAnalysisCommandLine ParseAnalysisCommandLine(AnalysisCommand command, int argc, const char* const* argv);

}  // namespace sepic::cli
