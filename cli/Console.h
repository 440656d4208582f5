#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/FileSystem.h"

namespace sepic::cli {

// What differs between the console's editions: the native sepic-cli and the node
// console on the WebAssembly core. Everything else (the commands, their options,
// output, messages and exit statuses) is RunConsole's, the same for both.
class ConsoleEdition {
 public:
  virtual ~ConsoleEdition() = default;
  // Writes bytes to stdout unchanged and flushes them; "" or the system's reason.
  virtual std::string WriteOutput(std::string_view bytes) = 0;
  // A UTF-8 text to stdout or stderr as the terminal shows text (a Windows console
  // takes it as UTF-16), flushed; "" or the system's reason.
  virtual std::string WriteText(bool toStderr, std::string_view utf8) = 0;
  // Where the report file is written.
  virtual FileSystem& Files() = 0;
  // The user's locale's decimal separator; asked only when a command prints numbers
  // without --decimal-separator.
  virtual char16_t LocaleSeparator() = 0;
  // Starts the desktop's viewer on the written report; false when it could not start.
  // Asked only with --open and HasViewer().
  virtual bool HasViewer() const = 0;
  virtual bool OpenViewer(const std::vector<std::string>& argv, const std::string& workingDirectory) = 0;
};

// Runs sepic-cli's command line (arguments[0] the program) on `edition`; returns the
// exit status (CommandLine.h). Every command in one place: the report to a file, to
// stdout or as JSON, and analyse, sweep and spice. Shared rules:
//  - usage errors and the help as ParseCommandLine gives them;
//  - a floating-point fault: the JSON formats print the fault's JSON, stderr tells the
//    window's error text and "at <quantity>", status kExitFault;
//  - stdout that can't be written: "sepic-cli: cannot write to standard output: <reason>"
//    on stderr, status kExitFileError;
//  - the locale's decimal separator goes through SeparatorFromLocale: a refused one is
//    replaced by "." with a note on stderr, for the report and the analysis table alike.
//  - the report, the tables and their warnings are in ReportLanguage, the fault texts,
//    the part and separator words and the loop's refusals in MessageLanguage
//    (Options.h): both --lang when given; the console's own sentences are English.
//   Ex: RunConsole({"sepic-cli", "--stdout"}, edition) -> 0, the model report on stdout
int RunConsole(const std::vector<std::string>& arguments, ConsoleEdition& edition);

}  // namespace sepic::cli
