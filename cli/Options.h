#pragma once

#include <optional>
#include <string>

#include "command/CalculateAndReport.h"
#include "design/DesignInputs.h"
#include "design/analysis/PartsInUse.h"
#include "design/analysis/Sweep.h"
#include "design/loop/LoopDesign.h"
#include "design/losses/PartData.h"
#include "design/tolerance/MonteCarlo.h"
#include "design/tolerance/Request.h"
#include "platform/text/Language.h"

// What a console command line comes to: the command, its format and every option's
// value. The option table (OptionTable.h) fills it, ParseCommandLine (CommandLine.h)
// reads it, RunConsole (Console.h) runs it.

namespace sepic::cli {

// What the first argument names; anything that is no command's name leaves the whole
// command line to the report.
enum class Command {
  Report,     // the report, as a file, on stdout or as JSON
  Analyse,    // ratings at the three source voltages, limits, warnings
  Sweep,      // operating points over source voltage and load
  Spice,      // a circuit simulator's netlist of the stage at one source voltage
  Loop,       // the control loop: model, poles and zeros, compensator, margins, Bode data
  Tolerance,  // the parts' tolerances and temperature: worst case, Monte Carlo, yield
};

// What the command prints or writes; each command has a default and the format flags
// (--json, --stdout, --csv) choose another.
enum class Format { ReportFile, ReportStdout, Json, Table, Csv, Netlist, AveragedNetlist, LoopNetlist };

// Everything any command's options set; each command reads only its own.
struct Options {
  Command command = Command::Report;
  Format format = Format::ReportFile;
  FieldTexts texts = DefaultFieldTexts();
  std::optional<Language> language;  // --lang; unset: as ReportLanguage and MessageLanguage say
  // The report's and the table's numbers.
  std::optional<char16_t> decimalSeparator;  // unset: the locale's
  // The report file.
  std::string directory;  // empty: the current directory
  ReportEncoding encoding = ReportEncoding::Cp1251;
  bool openViewer = false;
  // The stage at work.
  PartChoice parts;
  PartData partData;  // the parts' data-sheet figures
  SweepPlan plan;
  std::optional<double> spiceVin;  // unset: Vin_min; also the loop's operating point
  // The control loop (loop, spice --ac and spice --loop); its vin is spiceVin.
  LoopOptions loop;
  std::optional<double> injectHz;  // spice --loop: a sine into the duty at this frequency
  // The tolerance study.
  ToleranceRequest tolerance;
  MonteCarloPlan monteCarlo;
  bool threadsGiven = false;  // unset: as many threads as the machine has cores
};

// The language of the report, the tables and their warnings: --lang, else Russian.
inline Language ReportLanguage(const Options& options) {
  return options.language.value_or(kDefaultLanguage);
}
// The language of the messages the console shares with the page (the fault texts, the
// part and separator words, the loop's refusals): --lang, else English, as the console
// has always written them.
inline Language MessageLanguage(const Options& options) {
  return options.language.value_or(Language::English);
}

}  // namespace sepic::cli
