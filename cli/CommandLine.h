#pragma once

#include <cstddef>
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
// option's value is always the next argument, even when it begins with "-". Every
// option may be given once; "--" ends the options and nothing may follow it (the
// program takes no other arguments). An option that would do nothing beside the
// chosen output is a usage error: --dir and --open with --json or --stdout,
// --encoding and --decimal-separator with --json. --help or --version anywhere wins
// over everything else. Arguments echoed in a message are shown by VisibleText.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// Which of the 13 inputs an option names, by its place in kInputFields.
//   Ex: FieldOptionIndex("--Vin_min") -> 0   FieldOptionIndex("--dir") -> nothing
std::optional<std::size_t> FieldOptionIndex(std::string_view option);

// The arguments after argv[0], one at a time. A "--NAME=VALUE" argument is the name
// "--NAME" with the value "VALUE" attached (split at the first "="); any other
// argument is its own name. Value() gives the attached value, or else takes the next
// argument whatever it holds.
//   Ex: {"--dir=a=b"} -> name "--dir", Value() "a=b";  {"--F", "-5"} -> name "--F", Value() "-5"
class ArgumentCursor {
 public:
  ArgumentCursor(int argc, const char* const* argv);

  // Moves to the next argument; false when there is none.
  bool Next();
  std::string_view argument() const { return argument_; }
  std::string_view name() const { return name_; }
  const std::optional<std::string_view>& attached() const { return attached_; }
  // The current option's value; nothing when none is attached and no argument is left.
  std::optional<std::string_view> Value();

 private:
  int argc_;
  const char* const* argv_;
  int next_ = 1;
  std::string_view argument_;
  std::string_view name_;
  std::optional<std::string_view> attached_;
};

// Appends "  OPTION", then the description from the help's description column on (two
// spaces on, should an option ever reach that far), then a line end.
void AppendHelpLine(std::string& help, std::string_view option, std::string_view description);

}  // namespace sepic::cli
