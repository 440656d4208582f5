#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/OptionTable.h"
#include "cli/VisibleText.h"
#include "design/analysis/PartValue.h"

// The options are read here rather than by an option library: each run of the console
// would pay more to set such a library up (and the standard streams it brings) than
// for the whole computation and report.

namespace sepic::cli {
namespace {

constexpr std::size_t kHelpColumn = 30;  // where the options' descriptions begin
constexpr std::string_view kEndOfOptions = "--";

bool Takes(const OptionRow& row, Command command) {
  return (row.commands & Commands(command)) != 0;
}

std::string HelpText(const CommandRow& command) {
  std::string help(command.description);
  help += '\n';
  help += command.usage;
  help += "\nOptions:\n";
  for (const HelpLine& line : HelpLines(command.command)) AppendHelpLine(help, line.option, line.description);
  help += '\n';
  help += command.closing;
  return help;
}

// The row an option names for this command, and for Fields and Parts which one.
struct Found {
  const OptionRow* row = nullptr;
  std::size_t index = 0;
};

Found FindOption(std::string_view name, Command command) {
  for (const OptionRow& row : kOptions) {
    if (!Takes(row, command)) continue;
    switch (row.kind) {
      case OptionKind::Help:
        if (name == "--help" || name == "-h") return {&row, 0};
        break;
      case OptionKind::Fields:
        if (const std::optional<std::size_t> field = FieldOptionIndex(name)) return {&row, *field};
        break;
      case OptionKind::Parts:
        if (const std::optional<std::size_t> part = PartOptionIndex(name);
            part && CommandTakesPart(command, *part)) {
          return {&row, *part};
        }
        break;
      case OptionKind::PartData:
        if (const std::optional<std::size_t> figure = PartDataOptionIndex(name)) return {&row, *figure};
        break;
      default:
        if (name == row.name) return {&row, 0};
    }
  }
  return {};
}

// What the arguments have said so far.
struct Reading {
  Options options;
  bool help = false;
  bool version = false;
  const OptionRow* formatFlag = nullptr;  // the flag that chose the format, if any
  std::vector<std::string> given;         // every option met, by name
  std::vector<const OptionRow*> givenRows;
  std::string error;  // the first problem; --help and --version still win over it

  void Note(std::string problem) {
    if (error.empty()) error = std::move(problem);
  }
  // Records `name` as given; false (and a problem noted) when it was given before.
  bool FirstTime(const std::string& name, const OptionRow& row) {
    if (row.kind != OptionKind::Repeated && std::find(given.begin(), given.end(), name) != given.end()) {
      Note(name + " may be given once");
      return false;
    }
    given.push_back(name);
    givenRows.push_back(&row);
    return true;
  }
};

// The option's name and what a reader said of its value, as one sentence.
std::string Problem(const std::string& name, const std::string& words) {
  return name + (words.starts_with(':') ? "" : " ") + words;
}

void ReadOption(const Found& found, ArgumentCursor& cursor, Reading& reading) {
  const OptionRow& row = *found.row;
  const std::string name(cursor.name());
  if (row.kind == OptionKind::Help || row.kind == OptionKind::Version || row.kind == OptionKind::Flag) {
    if (cursor.attached()) {
      reading.Note(name + " takes no value");
    } else if (row.kind == OptionKind::Help) {
      reading.help = true;
    } else if (row.kind == OptionKind::Version) {
      reading.version = true;
    } else if (reading.FirstTime(name, row)) {
      if (row.chooses) {
        if (reading.formatFlag) {
          const bool earlier = reading.formatFlag < &row;
          const OptionRow& first = earlier ? *reading.formatFlag : row;
          const OptionRow& second = earlier ? row : *reading.formatFlag;
          reading.Note(std::string(first.name) + " and " + std::string(second.name) + " exclude each other");
        } else {
          reading.formatFlag = &row;
          reading.options.format = *row.chooses;
        }
      } else {
        reading.Note(row.read({}, found.index, reading.options));
      }
    }
    return;
  }
  // Taken before the checks, so that a repeated or refused option's value is not read
  // as an option of its own.
  const std::optional<std::string_view> value = cursor.Value();
  if (!reading.FirstTime(name, row)) return;
  if (!value) {
    const std::string_view valueName = row.kind == OptionKind::Parts      ? PartUnitSymbol(found.index)
                                       : row.kind == OptionKind::PartData ? PartDataValueName(found.index)
                                                                          : row.valueName;
    reading.Note(name + " needs " + std::string(valueName));
    return;
  }
  if (const std::string words = row.read(*value, found.index, reading.options); !words.empty()) {
    reading.Note(Problem(name, words));
  }
}

// An option given that would do nothing with the chosen format; empty when none.
// Without a format flag, the command's default format is the one it would do nothing
// with: the message names the flags that it needs instead.
std::string IdleOption(const Reading& reading, const CommandRow& command) {
  for (std::size_t i = 0; i < reading.given.size(); ++i) {
    const FormatSet works = reading.givenRows[i]->worksWith;
    if (works == kEveryFormat || (works & Formats(reading.options.format)) != 0) continue;
    if (reading.formatFlag)
      return reading.given[i] + " does nothing with " + std::string(reading.formatFlag->name);
    std::string flags;
    for (const OptionRow& row : kOptions) {
      if (row.chooses && (row.commands & Commands(command.command)) && (Formats(*row.chooses) & works)) {
        flags += (flags.empty() ? "" : " or ") + std::string(row.name);
      }
    }
    return reading.given[i] + " does nothing without " + flags;
  }
  return {};
}

ParsedCommandLine Finish(const CommandRow& command, Reading& reading) {
  const auto usageError = [&command](const std::string& message) {
    return ParsedCommandLine{std::nullopt, kExitUsage,
                             "sepic-cli: " + message + "\n" + std::string(command.reminder)};
  };
  if (reading.help) return {std::nullopt, kExitSuccess, HelpText(command)};
  if (reading.version) return {std::nullopt, kExitSuccess, std::string("sepic-cli ") + SEPIC_VERSION + "\n"};
  if (!reading.error.empty()) return usageError(reading.error);
  if (const std::string idle = IdleOption(reading, command); !idle.empty()) return usageError(idle);
  if (const std::string lacking = CheckPartData(reading.options.partData); !lacking.empty())
    return usageError(lacking);
  if (command.complete) command.complete(reading.options, reading.given);
  return {reading.options, kExitSuccess, {}};
}

}  // namespace

void AppendHelpLine(std::string& help, std::string_view option, std::string_view description) {
  const std::size_t width = option.size() + 2;
  help += "  ";
  help += option;
  help.append(width + 2 <= kHelpColumn ? kHelpColumn - width : 2, ' ');
  help += description;
  help += '\n';
}

std::optional<std::size_t> FieldOptionIndex(std::string_view option) {
  if (!option.starts_with("--")) return std::nullopt;
  option.remove_prefix(2);
  const auto field = std::find_if(kInputFields.begin(), kInputFields.end(),
                                  [&](const InputField& f) { return option == f.name; });
  if (field == kInputFields.end()) return std::nullopt;
  return static_cast<std::size_t>(field - kInputFields.begin());
}

std::optional<std::size_t> PartOptionIndex(std::string_view option) {
  if (!option.starts_with("--")) return std::nullopt;
  option.remove_prefix(2);
  const auto part = std::find_if(kPartFields.begin(), kPartFields.end(),
                                 [&](const PartField& p) { return option == p.name; });
  if (part == kPartFields.end()) return std::nullopt;
  return static_cast<std::size_t>(part - kPartFields.begin());
}

std::optional<std::size_t> PartDataOptionIndex(std::string_view option) {
  if (!option.starts_with("--")) return std::nullopt;
  option.remove_prefix(2);
  for (std::size_t i = 0; i < kPartDataFields.size(); ++i) {
    if (option == kPartDataFields[i].name) return i;
  }
  for (std::size_t i = 0; i < kCoreOptions.size(); ++i) {
    if (option == kCoreOptions[i].name) return kPartDataFields.size() + i;
  }
  return std::nullopt;
}

ArgumentCursor::ArgumentCursor(int argc, const char* const* argv, int first)
    : argc_(argc), argv_(argv), next_(first) {}

bool ArgumentCursor::Next() {
  if (next_ >= argc_) return false;
  argument_ = argv_[next_++];
  const std::size_t equals = argument_.find('=');
  if (!argument_.starts_with("--") || equals == std::string_view::npos) {
    name_ = argument_;
    attached_.reset();
  } else {
    name_ = argument_.substr(0, equals);
    attached_ = argument_.substr(equals + 1);
  }
  return true;
}

std::optional<std::string_view> ArgumentCursor::Value() {
  if (attached_) return attached_;
  if (next_ < argc_) return std::string_view(argv_[next_++]);
  return std::nullopt;
}

namespace {

// One reading of the arguments, its words in the language `preset` names.
ParsedCommandLine ReadCommandLine(int argc, const char* const* argv, std::optional<Language> preset,
                                  std::optional<Language>& named) {
  const CommandRow* command = &CommandRowOf(Command::Report);
  int first = 1;
  if (argc > 1) {
    const std::string_view name = argv[1];
    for (const CommandRow& row : kCommands) {
      if (!row.name.empty() && name == row.name) {
        command = &row;
        first = 2;
      }
    }
  }
  Reading reading;
  reading.options.language = preset;
  reading.options.command = command->command;
  reading.options.format = command->defaultFormat;
  ArgumentCursor cursor(argc, argv, first);
  bool optionsEnded = false;
  while (cursor.Next()) {
    if (!optionsEnded && cursor.argument() == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    const Found found = optionsEnded ? Found{} : FindOption(cursor.name(), command->command);
    if (found.row) {
      ReadOption(found, cursor, reading);
    } else {
      reading.Note("The following argument was not expected: " + ShownArgument(cursor.argument()));
    }
  }
  named = reading.options.language;
  return Finish(*command, reading);
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  // A value's words follow --lang wherever it stands: a second reading, in that
  // language, when the first found one.
  std::optional<Language> named;
  ParsedCommandLine parsed = ReadCommandLine(argc, argv, std::nullopt, named);
  if (!named) return parsed;
  std::optional<Language> again;
  return ReadCommandLine(argc, argv, named, again);
}

}  // namespace sepic::cli
