#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Options.h"

namespace sepic::cli {

// Exit statuses of sepic-cli, whatever the command.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFault = 1;      // a floating-point fault ended the computation
inline constexpr int kExitUsage = 2;      // unknown option, missing or bad value
inline constexpr int kExitFileError = 3;  // the report or standard output could not be written

// The outcome of reading the command line: options to run with, or an exit status
// and the text to print before ending: the help or the version on stdout (status 0),
// a usage error on stderr (kExitUsage).
struct ParsedCommandLine {
  std::optional<Options> options;
  int exitStatus = kExitSuccess;
  std::string message;
};

// Reads a whole command line (argv[0] the program) by the option table of the command
// argv[1] names (OptionTable.h), or of the report when it names none. The rules, the
// same for every command:
//  - `--NAME VALUE` or `--NAME=VALUE`; a value is always the next argument, even when
//    it begins with "-"; a flag takes no value;
//  - each option once, the 13 inputs and the parts included;
//  - "--" ends the options, and nothing may follow it;
//  - two format flags exclude each other, and an option that would do nothing with
//    the chosen format (--dir with --stdout, --encoding with --json) is refused;
//  - --help (-h) anywhere wins over everything, then --version; otherwise the first
//    problem is told, in the words of MessageLanguage (a --lang anywhere on the
//    line). Arguments echoed in a message are shown by VisibleText, an empty one
//    as "".
//   Ex: {"sepic-cli", "--stdout", "--Vin_min=9"} -> the report on stdout for Vin_min 9
//   Ex: {"sepic-cli", "sweep", "--vin", "9:36:28", "--csv"} -> 28 source voltages at the design's load
//   Ex: {"sepic-cli", "sweep", "--vin", "36:9:28"} -> status 2, "--vin runs from FROM up to TO ..."
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// Which of the 13 inputs an option names, by its place in kInputFields.
//   Ex: FieldOptionIndex("--Vin_min") -> 0   FieldOptionIndex("--dir") -> nothing
std::optional<std::size_t> FieldOptionIndex(std::string_view option);

// Which part an option names, by its place in kPartFields.
//   Ex: PartOptionIndex("--ESR") -> 5   PartOptionIndex("--Vin_min") -> nothing
std::optional<std::size_t> PartOptionIndex(std::string_view option);

// Which data-sheet figure an option names: its place in kPartDataFields, or after them
// its place in kCoreOptions.
//   Ex: PartDataOptionIndex("--Qg") -> 0   PartDataOptionIndex("--core-L2") -> 17
std::optional<std::size_t> PartDataOptionIndex(std::string_view option);

// The arguments after argv[0], one at a time. A "--NAME=VALUE" argument is the name
// "--NAME" with the value "VALUE" attached (split at the first "="); any other
// argument is its own name. Value() gives the attached value, or else takes the next
// argument whatever it holds.
//   Ex: {"--dir=a=b"} -> name "--dir", Value() "a=b";  {"--F", "-5"} -> name "--F", Value() "-5"
class ArgumentCursor {
 public:
  ArgumentCursor(int argc, const char* const* argv, int first = 1);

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
  int next_;
  std::string_view argument_;
  std::string_view name_;
  std::optional<std::string_view> attached_;
};

// Appends "  OPTION", then the description from the help's description column on (two
// spaces on, should an option ever reach that far), then a line end.
void AppendHelpLine(std::string& help, std::string_view option, std::string_view description);

}  // namespace sepic::cli
