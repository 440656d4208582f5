// sepic-cli: the console front end of the SEPIC design calculator.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/AnalysisCommands.h"
#include "cli/CommandLine.h"
#include "cli/ConsoleHost.h"
#include "cli/VisibleText.h"
#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/os/Console.h"
#include "platform/os/LocaleNumeric.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/os/SystemNames.h"
#include "platform/text/ErrorText.h"
#include "report/DecimalSeparator.h"
#include "report/JsonOutput.h"

namespace sepic::cli {
namespace {

// The report directory when --dir is not given. Relative, so that the file is found
// however deep the current directory lies; the messages show it absolute.
constexpr char kCurrentDirectory[] = ".";

// Writes to stdout; a failure (a closed pipe, a full disk) is told on stderr.
bool WriteAll(const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0) {
    return true;
  }
  const std::string reason = std::strerror(errno);
  WriteMessage(stderr, "sepic-cli: cannot write to standard output: " + reason + "\n");
  return false;
}

int PrintJson(const Options& options) {
  const DesignInputs inputs = ParseInputs(options.texts);
  const DesignResults results = ComputeDesign(inputs);
  return WriteAll(DesignJson(inputs, results) + "\n") ? kExitSuccess : kExitFileError;
}

int PrintReport(const Options& options, char16_t separator) {
  return WriteAll(ReportBytes(options.texts, separator, options.encoding)) ? kExitSuccess : kExitFileError;
}

// The command's notice as the console prints it: the path shown by VisibleText, so
// that a folder named with terminal sequences or a carriage return can't drive the
// terminal or make the line read as another; the file itself is written and handed
// to the viewer by its exact name.
std::string ConsoleNotice(const ReportOutcome& outcome) {
  return std::string(outcome.written ? kCompletionMessage : kFileErrorMessage) + VisibleText(outcome.path) + "\n";
}

int WriteReportFile(const Options& options, char16_t separator) {
  ConsoleHost host(options.openViewer);
  const std::string directory = options.directory.empty() ? kCurrentDirectory : options.directory;
  const ReportOutcome outcome = CalculateAndReport(options.texts, directory, host, SystemFileSystem(),
                                                   {separator, options.encoding});
  if (!outcome.written) {
    WriteMessage(stderr, ConsoleNotice(outcome) + outcome.failureReason + "\n");
    return kExitFileError;
  }
  WriteMessage(stdout, ConsoleNotice(outcome));
  if (host.viewerFailed()) {
    WriteMessage(stderr, "sepic-cli: the viewer could not be started: " + std::string(kTextViewerProgram) + " " +
                             VisibleText(outcome.path) + "\n");
  }
  return kExitSuccess;
}

// The separator the report uses: the one given, else the locale's when the same rules
// allow it, else the point, which stderr explains (not for JSON, which has none).
char16_t ReportSeparator(const Options& options) {
  if (options.decimalSeparator) return *options.decimalSeparator;
  const LocaleSeparator chosen = SeparatorFromLocale(UserLocaleDecimalSeparator());
  if (!chosen.refusedBecause.empty() && options.mode != Mode::Json) {
    WriteMessage(stderr, "sepic-cli: the locale's decimal separator can't be " + chosen.refusedBecause +
                             "; the report uses \"" + std::string(1, static_cast<char>(chosen.separator)) + "\"\n");
  }
  return chosen.separator;
}

int Run(const Options& options) {
  const char16_t separator = ReportSeparator(options);
  try {
    switch (options.mode) {
      case Mode::Json: return PrintJson(options);
      case Mode::ReportToStdout: return PrintReport(options, separator);
      case Mode::WriteReport: return WriteReportFile(options, separator);
    }
  } catch (const FloatingPointFault& fault) {
    if (options.mode == Mode::Json) WriteAll(FaultJson(fault) + "\n");
    // The first line is the window's error box text exactly; the second names the
    // quantity, as "at" does in the JSON.
    std::string message = ErrorText(fault.what()) + "\n";
    if (!fault.quantity().empty()) message += "at " + fault.quantity() + "\n";
    WriteMessage(stderr, message);
    return kExitFault;
  }
  return kExitSuccess;
}

}  // namespace
}  // namespace sepic::cli

int main(int argc, char** argv) {
  using namespace sepic;
  UseBinaryStandardStreams();
  // Every output is one block written at once: it goes straight out, not through a
  // buffer the C library would allocate and copy it into first.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  // A first argument naming a command on the stage at work; anything else is the report's.
  if (pointers.size() > 1) {
    if (const std::optional<cli::AnalysisCommand> command = cli::FindAnalysisCommand(pointers[1])) {
      const cli::ParsedAnalysisCommandLine analysis =
          cli::ParseAnalysisCommandLine(*command, static_cast<int>(pointers.size()) - 1, pointers.data() + 1);
      if (!analysis.options) {
        WriteMessage(analysis.exitStatus == cli::kExitSuccess ? stdout : stderr, analysis.message);
        return analysis.exitStatus;
      }
      return cli::RunAnalysisCommand(*analysis.options);
    }
  }
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
  if (!parsed.options) {
    WriteMessage(parsed.exitStatus == cli::kExitSuccess ? stdout : stderr, parsed.message);
    return parsed.exitStatus;
  }
  return cli::Run(*parsed.options);
}
