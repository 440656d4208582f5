// sepic-manual-figures IN OUT: copies IN to OUT with what a manual page states of the
// tables replaced by the build's own, so that the pages can't fall behind them:
// %SEPIC_INPUT_COUNT% and %SEPIC_REPORT_LINES% (the window's fields, the report's
// lines), and %SEPIC_CLI_SYNOPSIS% and %SEPIC_CLI_COMMANDS% (sepic-cli's commands and
// every option each takes, from the option table, as roff).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "cli/OptionTable.h"
#include "design/DesignInputs.h"
#include "report/ReportLayout.h"

namespace {

void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
}

// A text as roff prints it: a backslash and a hyphen-minus as themselves, and a line
// that begins with roff's control characters as text.
//   Ex: RoffText("--dir DIR") -> "\-\-dir DIR"   RoffText(".5") -> "\&.5"
std::string RoffText(std::string_view text) {
  std::string roff;
  bool lineStart = true;
  for (const char c : text) {
    if (lineStart && (c == '.' || c == '\'')) roff += "\\&";
    lineStart = c == '\n';
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-') {
      roff += "\\-";
    } else {
      roff += c;
    }
  }
  return roff;
}

// How a command is called: "sepic-cli" for the report, "sepic-cli loop" for loop.
std::string Invocation(const sepic::cli::CommandRow& command) {
  return command.name.empty() ? std::string("sepic-cli") : "sepic-cli " + std::string(command.name);
}

// One synopsis line per command.
std::string CliSynopsis() {
  std::string roff;
  for (const sepic::cli::CommandRow& command : sepic::cli::kCommands) {
    if (!roff.empty()) roff += ".br\n";
    roff += ".B " + RoffText(Invocation(command)) + "\n[\\fIOPTION\\fR]...\n";
  }
  return roff;
}

// A subsection per command: what it does, each option its help lists (the option in
// bold, its value's name in italics) and the help's closing words.
std::string CliCommands() {
  std::string roff;
  for (const sepic::cli::CommandRow& command : sepic::cli::kCommands) {
    roff += ".SS \"" + RoffText(Invocation(command)) + "\"\n" + RoffText(command.description) + "\n";
    for (const sepic::cli::HelpLine& line : sepic::cli::HelpLines(command.command)) {
      const std::size_t space = line.option.find(' ');
      roff += ".TP\n";
      if (space == std::string::npos) {
        roff += ".B " + RoffText(line.option) + "\n";
      } else {
        roff += ".BI " + RoffText(line.option.substr(0, space)) + " \"" +
                RoffText(line.option.substr(space)) + "\"\n";
      }
      roff += RoffText(line.description) + "\n";
    }
    roff += ".PP\n" + RoffText(command.closing);
    if (!roff.ends_with('\n')) roff += '\n';
  }
  return roff;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sepic-manual-figures IN OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "sepic-manual-figures: can't read %s\n", argv[1]);
    return 1;
  }
  const std::pair<std::string_view, std::string> figures[] = {
      {"%SEPIC_INPUT_COUNT%", std::to_string(sepic::kInputCount)},
      {"%SEPIC_REPORT_LINES%", std::to_string(sepic::kReportLineCount)},
      {"%SEPIC_CLI_SYNOPSIS%", CliSynopsis()},
      {"%SEPIC_CLI_COMMANDS%", CliCommands()},
  };
  for (const auto& [token, value] : figures) ReplaceAll(text, token, value);
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "sepic-manual-figures: can't write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
