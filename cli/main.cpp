// sepic-cli: the console front end of the SEPIC design calculator.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "cli/CommandLine.h"
#include "cli/ConsoleHost.h"
#include "cli/JsonOutput.h"
#include "design/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "platform/Cp1251.h"
#include "platform/ErrorText.h"
#include "platform/FloatingPointFault.h"
#include "report/DecimalSeparator.h"
#include "report/ReportLayout.h"

namespace sepic::cli {
namespace {

// The current directory's full path, for the messages; "." when it can't be named
// (an empty directory would mean the root).
std::string CurrentDirectory() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

// Writes to stdout; a failure (a closed pipe, a full disk) is told on stderr.
bool WriteAll(const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0) {
    return true;
  }
  std::cerr << "sepic-cli: cannot write to standard output: " << std::strerror(errno) << "\n";
  return false;
}

int PrintJson(const Options& options) {
  const DesignInputs inputs = ParseInputs(options.texts);
  const DesignResults results = ComputeDesign(inputs);
  return WriteAll(DesignJson(inputs, results) + "\n") ? kExitSuccess : kExitFileError;
}

int PrintReport(const Options& options) {
  const DesignInputs inputs = ParseInputs(options.texts);
  std::string report = ComposeReport(inputs, ComputeDesign(inputs));
  if (options.encoding == ReportEncoding::Utf8) report = Cp1251ToUtf8(report);
  return WriteAll(report) ? kExitSuccess : kExitFileError;
}

int WriteReportFile(const Options& options) {
  ConsoleHost host(options.openViewer);
  const std::string directory = options.directory.empty() ? CurrentDirectory() : options.directory;
  const ReportOutcome outcome = CalculateAndReport(options.texts, directory, host, {options.encoding});
  if (!outcome.written) {
    std::cerr << host.notice() << "\n" << outcome.failureReason << "\n";
    return kExitFileError;
  }
  std::cout << host.notice() << "\n";
  return kExitSuccess;
}

int Run(const Options& options) {
  try {
    switch (options.mode) {
      case Mode::Json: return PrintJson(options);
      case Mode::ReportToStdout: return PrintReport(options);
      case Mode::WriteReport: return WriteReportFile(options);
    }
  } catch (const FloatingPointFault& fault) {
    if (options.mode == Mode::Json) WriteAll(FaultJson(fault) + "\n");
    std::cerr << ErrorText(fault.what()) << "\n";
    return kExitFault;
  }
  return kExitSuccess;
}

}  // namespace
}  // namespace sepic::cli

int main(int argc, char** argv) {
  using namespace sepic;
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(argc, argv);
  if (!parsed.options) return parsed.exitStatus;
  if (parsed.options->decimalSeparator) {
    SetLocaleDecimalSeparator(*parsed.options->decimalSeparator);
  } else {
    ReadLocaleDecimalSeparator();
  }
  return cli::Run(*parsed.options);
}
