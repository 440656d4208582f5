// The console calculator for web/sepic-node.mjs: sepic-cli's command line on the core,
// with the outcome in WebOutcome.h's one place. Arguments come in as UTF-8,
// NUL-separated with an explicit length.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "platform/numeric/FloatingPointFault.h"
#include "platform/text/ErrorText.h"
#include "report/JsonOutput.h"
#include "web/WebOutcome.h"

namespace sepic::web {
namespace {

// The console writes its report file from JavaScript (no file system reaches the module).
constexpr int kStatusWriteReport = -1;

// Parts: 0 stdout, 1 stderr; in kStatusWriteReport also 2 the report's bytes and 3 the
// directory, with 0 and 1 the two notices' beginnings (the path follows each).
void RunConsole(const std::vector<std::string>& arguments, char16_t localeSeparator) {
  std::vector<const char*> pointers{"sepic-cli"};
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
  if (!parsed.options) {
    outcome.status = parsed.exitStatus;
    outcome.parts[parsed.exitStatus == cli::kExitSuccess ? 0 : 1] = parsed.message;
    return;
  }
  const cli::Options& options = *parsed.options;
  const char16_t separator = options.decimalSeparator.value_or(localeSeparator);
  try {
    switch (options.mode) {
      case cli::Mode::Json: {
        const DesignInputs inputs = ParseInputs(options.texts);
        outcome.parts[0] = DesignJson(inputs, ComputeDesign(inputs)) + "\n";
        break;
      }
      case cli::Mode::ReportToStdout:
        outcome.parts[0] = ReportBytes(options.texts, separator, options.encoding);
        break;
      case cli::Mode::WriteReport:
        outcome.parts[2] = ReportBytes(options.texts, separator, options.encoding);
        outcome.parts[0] = kCompletionMessage;
        outcome.parts[1] = kFileErrorMessage;
        outcome.parts[3] = options.directory.empty() ? "." : options.directory;
        outcome.status = kStatusWriteReport;
        break;
    }
  } catch (const FloatingPointFault& fault) {
    if (options.mode == cli::Mode::Json) outcome.parts[0] = FaultJson(fault) + "\n";
    outcome.parts[1] = ErrorText(fault.what()) + "\n";
    if (!fault.quantity().empty()) outcome.parts[1] += "at " + fault.quantity() + "\n";
    outcome.status = cli::kExitFault;
  }
}

}  // namespace
}  // namespace sepic::web

extern "C" {

// sepic-cli with `count` arguments (NUL-separated) and the locale's decimal separator.
EMSCRIPTEN_KEEPALIVE int sepic_console(const char* arguments, int size, int count, int localeSeparator) {
  using namespace sepic::web;
  return Guarded([&] {
    const std::vector<std::string> split = count > 0 ? SplitTexts(arguments, size) : std::vector<std::string>{};
    RunConsole(split, static_cast<char16_t>(localeSeparator));
  });
}

}  // extern "C"
