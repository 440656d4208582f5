#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "command/CalculateAndReport.h"
#include "design/DesignInputs.h"

namespace sepic::cli {

// Exit statuses of sepic-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFault = 1;      // a floating-point fault ended the computation
inline constexpr int kExitUsage = 2;      // unknown option, missing or bad value
inline constexpr int kExitFileError = 3;  // the report could not be written

enum class Mode { WriteReport, ReportToStdout, Json };

struct Options {
  Mode mode = Mode::WriteReport;
  FieldTexts texts = DefaultFieldTexts();
  std::string directory;  // empty: the current directory
  ReportEncoding encoding = ReportEncoding::Cp1251;
  std::optional<char16_t> decimalSeparator;  // unset: the locale's
  bool openViewer = false;
};

// The outcome of reading the command line: options to run with, or an exit status
// and the text to print before ending: the help or the version on stdout (status 0),
// a usage error on stderr (kExitUsage).
struct ParsedCommandLine {
  std::optional<Options> options;
  int exitStatus = kExitSuccess;
  std::string message;
};

// Reads `--NAME TEXT` / `--NAME=TEXT` for the 13 inputs and the other options. An
// option's value is always the next argument, even when it begins with "-". A field
// given twice takes the last text; the other options may be given once. --help or
// --version anywhere wins over everything else.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// Appends "  OPTION", then the description from the help's description column on (two
// spaces on, should an option ever reach that far), then a line end.
void AppendHelpLine(std::string& help, std::string_view option, std::string_view description);

}  // namespace sepic::cli
