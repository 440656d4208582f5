#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Options.h"

// The console's commands and their options as tables, read by ParseCommandLine (one
// reader for every command) and written out as each command's --help.
//
// To add a command (say `loop`):
//  1. add `Loop` to Command (Options.h) and its default Format;
//  2. add its row to kCommands (OptionTable.cpp): name, default format, description,
//     usage line, and a Complete function if options settle each other;
//  3. add kLoop to the commands of every option row it takes (the inputs, the parts,
//     --json ...), and rows for its own options;
//  4. run it in RunConsole's switch (Console.cpp).
// To add an option (say `--fc HZ` for `loop`):
//  1. a member in Options (Options.h) for its value;
//  2. a ValueReader for its kind of value, unless one fits already (ReadPositiveNumber
//     style: "" on success, else the words that follow the option's name);
//  3. one row in kOptions:
//       {OptionKind::Setting, "--fc", "HZ", kLoop, kEveryFormat, {}, ReadCrossover,
//        "crossover frequency, Hz (default: F / 10)"},
//  The reader then takes it once, as `--fc 5e3` or `--fc=5e3`, refuses it beside a
//  command that lacks it, tells "--fc needs HZ" when the value is missing, and lists
//  it in `sepic-cli loop --help`.

namespace sepic::cli {

// Sets of commands and of formats, one bit each.
using CommandSet = unsigned;
using FormatSet = unsigned;
constexpr CommandSet Commands(Command command) {
  return 1u << static_cast<unsigned>(command);
}
constexpr FormatSet Formats(Format format) {
  return 1u << static_cast<unsigned>(format);
}
inline constexpr CommandSet kReport = Commands(Command::Report);
inline constexpr CommandSet kAnalyse = Commands(Command::Analyse);
inline constexpr CommandSet kSweep = Commands(Command::Sweep);
inline constexpr CommandSet kSpice = Commands(Command::Spice);
inline constexpr CommandSet kLoop = Commands(Command::Loop);
inline constexpr CommandSet kTolerance = Commands(Command::Tolerance);
inline constexpr CommandSet kStageCommands =
    kAnalyse | kSweep | kSpice | kLoop | kTolerance;  // those that take the parts
inline constexpr CommandSet kEveryCommand = kReport | kStageCommands;
inline constexpr FormatSet kEveryFormat = 0;

enum class OptionKind {
  Help,      // --help, -h: the command's help
  Version,   // --version
  Flag,      // no value: chooses a format, or is read by `read` with an empty value
  Setting,   // one value
  Repeated,  // one value each time it is given, as often as it is given
  Fields,    // --NAME TEXT for each of the 13 inputs (kInputFields)
  Parts,     // --NAME VALUE for each part in use (kPartFields)
  PartData,  // --NAME VALUE for each data-sheet figure (kPartDataFields, kCoreOptions)
};

// Reads an option's value into `options`: "" when taken, else what is wrong, in words
// that follow the option's name ("is cp1251 or utf-8, not x"). `index` is the input's
// or the part's place for Fields and Parts (PartDataOptionIndex for PartData), else 0.
using ValueReader = std::string (*)(std::string_view value, std::size_t index, Options& options);

struct OptionRow {
  OptionKind kind;
  std::string_view name;          // for Fields and Parts, the help's form ("--NAME")
  std::string_view valueName;     // what the help and "needs ..." call the value; empty for a flag
  CommandSet commands;            // the commands that take it
  FormatSet worksWith;            // the formats it shapes (kEveryFormat: all); beside another, refused
  std::optional<Format> chooses;  // a format flag: the format it chooses
  ValueReader read;               // nullptr for a format flag
  std::string_view help;
};

// A command: the first argument that names it (empty: the report, named by none).
struct CommandRow {
  Command command;
  std::string_view name;
  Format defaultFormat;
  std::string_view description;  // the help's first paragraph
  std::string_view usage;        // the help's usage lines
  std::string_view reminder;     // the line after a usage error
  std::string_view closing;      // the help's last paragraph
  // Settles what one option means for another, once all are read; may be nullptr.
  void (*complete)(Options& options, const std::vector<std::string>& given);
};

extern const std::array<OptionRow, 66> kOptions;
extern const std::array<CommandRow, 6> kCommands;

const CommandRow& CommandRowOf(Command command);

// Whether `command` takes the part kPartFields[part] (the Parts row's options): the
// loop only those of its averaged model, L1, L2, Cp, Cout and ESR.
//   Ex: (Loop, the index of Rsrc) -> false   (Analyse, any) -> true
bool CommandTakesPart(Command command, std::size_t part);
// A command's options as its help and the manual page list them, in the table's
// order: each option with its value's name, each input, part and data-sheet figure on
// a line of its own.
//   Ex: HelpLines(Command::Sweep)[0] -> {"-h,--help", "Print this help message and exit"}
//   Ex: a line of HelpLines(Command::Report) -> {"--Vin_min TEXT", "minimum source voltage, V (default
//   \"12\")"}
struct HelpLine {
  std::string option;
  std::string description;
};
std::vector<HelpLine> HelpLines(Command command);

// What a data-sheet figure's value is called in the help and in "needs ...".
std::string_view PartDataValueName(std::size_t index);

}  // namespace sepic::cli
