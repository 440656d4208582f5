#include "cli/Console.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include "cli/CommandLine.h"
#include "cli/OptionTable.h"
#include "cli/VisibleText.h"
#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "design/analysis/Coupling.h"
#include "design/analysis/StageAnalysis.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/os/SystemNames.h"
#include "platform/text/ErrorText.h"
#include "platform/text/TextCatalog.h"
#include "report/DecimalSeparator.h"
#include "report/JsonOutput.h"
#include "report/analysis/AnalysisJson.h"
#include "report/analysis/AnalysisTable.h"
#include "report/analysis/AnalysisTexts.h"
#include "report/analysis/SpiceNetlist.h"
#include "report/analysis/SweepCsv.h"
#include "report/loop/LoopCsv.h"
#include "report/loop/LoopJson.h"
#include "report/loop/LoopNetlist.h"
#include "report/loop/LoopTable.h"
#include "report/loop/LoopTexts.h"
#include "report/tolerance/ToleranceOutput.h"

namespace sepic::cli {
namespace {

// The report directory when --dir is not given. Relative, so that the file is found
// however deep the current directory lies; the messages show it absolute.
constexpr char kCurrentDirectory[] = ".";

// A sweep's rows go out in blocks of about this size: few writes, and memory that
// does not grow with the number of points.
constexpr std::size_t kBlockSize = 64 * 1024;

// Standard output as the commands write it; a failure (a closed pipe, a full disk) is
// told on stderr once, and the status becomes kExitFileError.
class Output {
 public:
  explicit Output(ConsoleEdition& edition) : edition_(edition) {}

  bool Write(std::string_view bytes) { return Told(edition_.WriteOutput(bytes)); }
  // Text for the terminal rather than bytes for a file (the analysis table).
  bool WriteText(std::string_view utf8) { return Told(edition_.WriteText(false, utf8)); }
  void Error(const std::string& utf8) { edition_.WriteText(true, utf8); }
  int Status() const { return failed_ ? kExitFileError : kExitSuccess; }

 private:
  bool Told(const std::string& reason) {
    if (failed_) return false;
    if (reason.empty()) return true;
    failed_ = true;
    Error("sepic-cli: cannot write to standard output: " + reason + "\n");
    return false;
  }

  ConsoleEdition& edition_;
  bool failed_ = false;
};

// The command's notice as the console prints it: the path shown by VisibleText, so
// that a folder named with terminal sequences or a carriage return can't drive the
// terminal or make the line read as another; the file itself is written and handed
// to the viewer by its exact name.
std::string ConsoleNotice(const ReportOutcome& outcome, Language language) {
  const CommandMessages& messages = CommandTexts(language);
  return std::string(outcome.written ? messages.completion : messages.fileError) + VisibleText(outcome.path) +
         "\n";
}

// The console's side of the command: it keeps the notice for the caller to print
// (stdout on success, stderr on a file error) and starts the viewer only when asked.
class ConsoleHost : public CommandHost {
 public:
  ConsoleHost(ConsoleEdition& edition, bool open) : edition_(edition), open_(open && edition.HasViewer()) {}

  void ShowNotice(const std::string&) override {}
  void RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) override {
    // A viewer that can't start is no failure of the report, but the user asked for it.
    if (open_) viewerFailed_ = !edition_.OpenViewer(argv, workingDirectory);
  }
  bool viewerFailed() const { return viewerFailed_; }

 private:
  ConsoleEdition& edition_;
  bool open_;
  bool viewerFailed_ = false;
};

// What the console says when the report's folder is named from a working folder that
// no longer exists (deleted, or moved away, while the shell stood in it): no path
// names the report, so none is shown and nothing is written.
struct FolderGoneText {
  const char* text;
};
constexpr FolderGoneText kFolderGoneRussian{
    "sepic-cli: рабочей папки больше нет (она удалена или перенесена): отчету некуда записаться; "
    "перейдите в существующую папку или укажите ее в --dir\n"};
constexpr FolderGoneText kFolderGoneEnglish{
    "sepic-cli: the working folder no longer exists (it was deleted or moved): the report has nowhere to go; "
    "change to a folder that exists or name one with --dir\n"};
static_assert(NoneMissing({kFolderGoneRussian.text, kFolderGoneEnglish.text}),
              "a text is missing in a language");

// Whether `directory` is named from the working folder and that folder can't be named:
// the file system gives "." back as it was when it can't make it absolute. A directory
// given whole (from the root) needs no working folder.
bool WorkingFolderGone(const std::string& directory, FileSystem& files) {
  const bool relative = directory.find_first_of(kDirectorySeparators) != 0;
  return relative && files.AbsolutePath(kCurrentDirectory) == kCurrentDirectory;
}

int WriteReportFile(const Options& options, char16_t separator, ConsoleEdition& edition, Output& output) {
  ConsoleHost host(edition, options.openViewer);
  const std::string directory = options.directory.empty() ? kCurrentDirectory : options.directory;
  if (WorkingFolderGone(directory, edition.Files())) {
    // A design that faults says so first, as it does wherever the report would go.
    static_cast<void>(ReportBytes(options.texts, separator, options.encoding, ReportLanguage(options)));
    output.Error(InLanguage(MessageLanguage(options), kFolderGoneRussian, kFolderGoneEnglish).text);
    return kExitFileError;
  }
  const Language language = ReportLanguage(options);
  const ReportOutcome outcome = CalculateAndReport(options.texts, directory, host, edition.Files(),
                                                   {separator, options.encoding, language});
  if (!outcome.written) {
    output.Error(ConsoleNotice(outcome, language) + outcome.failureReason + "\n");
    return kExitFileError;
  }
  edition.WriteText(false, ConsoleNotice(outcome, language));
  if (options.openViewer && !edition.HasViewer()) {
    output.Error("sepic-cli: --open: this console has no viewer to open " + VisibleText(outcome.path) + "\n");
  } else if (host.viewerFailed()) {
    output.Error("sepic-cli: the viewer could not be started: " + std::string(kTextViewerProgram) + " " +
                 VisibleText(outcome.path) + "\n");
  }
  return kExitSuccess;
}

int Analyse(const Options& options, char16_t separator, Output& output) {
  const StageAnalysis analysis = AnalyseStage(ParseInputs(options.texts), options.parts, options.partData);
  if (options.format == Format::Json) {
    output.Write(AnalysisJson(analysis, ReportLanguage(options)) + "\n");
  } else {
    // Text beyond ASCII: to a Windows console it must go as UTF-16, as every message does.
    output.WriteText(AnalysisTable(analysis, separator, ReportLanguage(options)));
  }
  return output.Status();
}

int Sweep(const Options& options, Output& output) {
  const DesignInputs inputs = ParseInputs(options.texts);
  const DesignResults results = ComputeDesign(inputs);
  const PartsInUse parts = ResolveParts(results, options.parts);
  const bool json = options.format == Format::Json;
  std::string block = json ? SweepJsonOpening(inputs, results, parts) : SweepCsvHeader();
  ShortestTextCache texts;
  bool first = true;
  bool writing = true;  // until stdout fails: then the sweep stops
  const SweepTally tally = ForEachSweepPoint(inputs, StageParts(inputs, parts, options.partData),
                                             options.plan, [&](const SweepPoint& point) {
                                               if (json) {
                                                 AppendSweepJsonRow(block, point, first, texts);
                                               } else {
                                                 AppendSweepCsvRow(block, point, texts);
                                               }
                                               first = false;
                                               if (block.size() >= kBlockSize) {
                                                 writing = output.Write(block);
                                                 block.clear();
                                               }
                                               return writing;
                                             });
  if (json) block += SweepJsonClosing() + "\n";
  if (writing) output.Write(block);
  if (output.Status() == kExitSuccess && tally.EveryPointFaulted()) {
    output.Error(std::string("sepic-cli: ") + kEveryPointFaulted + "\n");
    return kExitFault;
  }
  return output.Status();
}

LoopDesign DesignLoopOf(const Options& options) {
  LoopOptions loop = options.loop;
  loop.vin = options.spiceVin;
  return DesignLoop(ParseInputs(options.texts), options.parts, loop);
}

int Loop(const Options& options, char16_t separator, Output& output) {
  const LoopDesign design = DesignLoopOf(options);
  if (options.format == Format::Json) {
    output.Write(LoopJson(design, ReportLanguage(options)) + "\n");
  } else if (options.format == Format::Csv) {
    StreamLoopCsv(design, [&](std::string_view block) { return output.Write(block); });
  } else {
    output.WriteText(LoopTable(design, separator, ReportLanguage(options)));
  }
  return output.Status();
}

// The threads a run takes: those asked for, else the machine's cores (at most kMostThreads).
MonteCarloPlan PlanOf(const Options& options) {
  MonteCarloPlan plan = options.monteCarlo;
  if (!options.threadsGiven) plan.threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  return plan;
}

int Tolerance(const Options& options, char16_t separator, Output& output) {
  const BuiltStudy built =
      BuildStudy(ParseInputs(options.texts), options.parts, options.partData, options.tolerance);
  const WorstCase worst = FindWorstCase(built.study);
  const MonteCarloPlan plan = PlanOf(options);
  if (options.format == Format::Csv) {
    std::string block = ToleranceCsvHeader(built.study);
    bool writing = true;
    RunMonteCarlo(built.study, worst, plan,
                  [&](std::uint64_t first, const auto& values, const auto& outcomes) {
                    AppendToleranceCsvRows(block, first, values, outcomes);
                    if (block.size() >= kBlockSize) {
                      writing = output.Write(block);
                      block.clear();
                    }
                    return writing;
                  });
    if (writing) output.Write(block);
    return output.Status();
  }
  const MonteCarloSummary summary = RunMonteCarlo(built.study, worst, plan, nullptr);
  const ToleranceRun run{built, worst, plan, summary};
  if (options.format == Format::Json) {
    output.Write(ToleranceJson(run) + "\n");
  } else {
    output.WriteText(ToleranceTable(run, separator, ReportLanguage(options)));
  }
  return output.Status();
}

int Spice(const Options& options, Output& output) {
  const DesignInputs inputs = ParseInputs(options.texts);
  const PartsInUse parts = ResolveParts(ComputeDesign(inputs), options.parts);
  const SweepPoint point = EvaluateSweepPoint(inputs, StageParts(inputs, parts, options.partData),
                                              options.spiceVin.value_or(inputs.Vin_min), inputs.Iout);
  if (point.fault) throw *point.fault;
  // Every netlist holds the same parts: none is written with a resistance or a part the
  // simulator would need another value for than the analysis used.
  if (const std::string refusal = SpiceRefusal(inputs, parts, point); !refusal.empty()) {
    output.Error("sepic-cli spice: " + refusal + "\n");
    return kExitUsage;
  }
  if (options.format == Format::AveragedNetlist) {
    output.Write(AveragedNetlist(DesignLoopOf(options)));
    return output.Status();
  }
  if (options.format == Format::LoopNetlist) {
    output.Write(SwitchingLoopNetlist(DesignLoopOf(options), options.injectHz));
    return output.Status();
  }
  output.Write(SpiceNetlist(inputs, parts, point, options.partData));
  return output.Status();
}

// Whether the command prints numbers with a decimal separator, and what it calls
// that output in the note on a refused locale separator.
std::optional<SeparatorUser> SeparatorUserOf(const Options& options) {
  switch (options.format) {
    case Format::ReportFile:
    case Format::ReportStdout:
      return SeparatorUser::Report;
    case Format::Table:
      return SeparatorUser::Table;
    default:
      return std::nullopt;
  }
}

// The separator given, else the locale's when the same rules allow it, else the
// point, which stderr explains.
char16_t Separator(const Options& options, ConsoleEdition& edition) {
  if (options.decimalSeparator) return *options.decimalSeparator;
  const std::optional<SeparatorUser> user = SeparatorUserOf(options);
  if (!user) return u'.';
  const Language language = MessageLanguage(options);
  const LocaleSeparator chosen = SeparatorFromLocale(edition.LocaleSeparator(), language);
  if (!chosen.refusedBecause.empty()) {
    edition.WriteText(true, "sepic-cli: " + LocaleSeparatorNote(chosen, *user, language) + "\n");
  }
  return chosen.separator;
}

int Run(const Options& options, ConsoleEdition& edition) {
  const char16_t separator = Separator(options, edition);
  Output output(edition);
  try {
    switch (options.command) {
      case Command::Report:
        if (options.format == Format::Json) {
          const DesignInputs inputs = ParseInputs(options.texts);
          output.Write(DesignJson(inputs, ComputeDesign(inputs)) + "\n");
          return output.Status();
        }
        if (options.format == Format::ReportStdout) {
          output.Write(ReportBytes(options.texts, separator, options.encoding, ReportLanguage(options)));
          return output.Status();
        }
        return WriteReportFile(options, separator, edition, output);
      case Command::Analyse:
        return Analyse(options, separator, output);
      case Command::Sweep:
        return Sweep(options, output);
      case Command::Spice:
        return Spice(options, output);
      case Command::Loop:
        return Loop(options, separator, output);
      case Command::Tolerance:
        return Tolerance(options, separator, output);
    }
  } catch (const LoopError& error) {
    // Options the loop can't be designed with: a usage error naming the option.
    output.Error(std::string("sepic-cli: --") + error.option() + " " +
                 LoopProblemText(error.problem(), MessageLanguage(options)) + "\n" +
                 std::string(CommandRowOf(options.command).reminder));
    return kExitUsage;
  } catch (const PartOutOfRange& refusal) {
    // A report's minimum that no part can be: the part's option, and why.
    output.Error("sepic-cli: --" + std::string(kPartFields[refusal.part()].name) + ": " +
                 PartOutOfRangeText(refusal, MessageLanguage(options)) + "\n" +
                 std::string(CommandRowOf(options.command).reminder));
    return kExitUsage;
  } catch (const CouplingBeyondRelations& refusal) {
    // Windings whose coupling leaves the ratings' currents: the option and why.
    output.Error("sepic-cli: --coupled: " + CouplingBeyondText(refusal.bend(), MessageLanguage(options)) +
                 "\n" + std::string(CommandRowOf(options.command).reminder));
    return kExitUsage;
  } catch (const ToleranceError& error) {
    // A tolerance the design's own values can't take: a usage error naming the option.
    output.Error("sepic-cli: --" + error.option() + " " + error.words() + "\n" +
                 std::string(CommandRowOf(options.command).reminder));
    return kExitUsage;
  } catch (const FloatingPointFault& fault) {
    if (options.format == Format::Json) output.Write(FaultJson(fault) + "\n");
    // The first line is the window's error box text exactly; the second names the
    // quantity, as "at" does in the JSON.
    std::string message = ErrorText(FaultMessage(fault.kind(), MessageLanguage(options))) + "\n";
    if (!fault.quantity().empty()) message += "at " + fault.quantity() + "\n";
    output.Error(message);
    return kExitFault;
  }
  return kExitSuccess;
}

}  // namespace

int RunConsole(const std::vector<std::string>& arguments, ConsoleEdition& edition) {
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
  if (!parsed.options) {
    edition.WriteText(parsed.exitStatus != kExitSuccess, parsed.message);
    return parsed.exitStatus;
  }
  return Run(*parsed.options, edition);
}

}  // namespace sepic::cli
