#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/VisibleText.h"
#include "platform/text/Utf8Character.h"
#include "report/DecimalSeparator.h"

// The options are read here rather than by an option library: each run of the console
// would pay more to set such a library up (and the standard streams it brings) than
// for the whole computation and report.

namespace sepic::cli {
namespace {

constexpr char kDescription[] =
    "SEPIC converter design calculator: computes a design from 13 parameters and writes the "
    "report sepic.txt.\n";
constexpr char kUsage[] =
    "usage: sepic-cli [--json | --stdout] [--NAME TEXT]... [--dir DIR] [--encoding cp1251|utf-8] "
    "[--decimal-separator C] [--open]; see --help\n";
constexpr std::size_t kHelpColumn = 30;  // where the options' descriptions begin

// The options other than the input fields, in the order the help lists them.
enum class Flag { Json, Stdout, Open };
struct FlagOption {
  std::string_view name;
  Flag flag;
  std::string_view help;
};
constexpr std::array<FlagOption, 3> kFlags = {{
    {"--json", Flag::Json, "print inputs and results as JSON instead of writing a report"},
    {"--stdout", Flag::Stdout, "write the report's bytes to stdout instead of a file"},
    {"--open", Flag::Open, "open the written report in the desktop's viewer"},
}};

enum class Setting { Directory, Encoding, DecimalSeparator };
struct ValueOption {
  std::string_view name;
  Setting setting;
  std::string_view valueName;
  std::string_view help;
};
constexpr std::array<ValueOption, 3> kValueOptions = {{
    {"--dir", Setting::Directory, "DIR", "report directory (default: the current directory)"},
    {"--encoding", Setting::Encoding, "cp1251|utf-8", "report encoding: cp1251 (default) or utf-8"},
    {"--decimal-separator", Setting::DecimalSeparator, "C", "decimal separator (default: the locale's)"},
}};

// Options that do something for one output only; beside another output they are a
// usage error rather than silently ignored.
struct IdleRule {
  std::string_view option;
  bool jsonOnly;  // idle with --json only (with --stdout they still shape the report)
};
constexpr std::array<IdleRule, 4> kIdleOptions = {{
    {"--dir", false},
    {"--open", false},
    {"--encoding", true},
    {"--decimal-separator", true},
}};

constexpr std::string_view kEndOfOptions = "--";
constexpr char kOptionRules[] =
    "\nEach option may be given once; -- ends the options, and nothing may follow it.\n"
    "--dir and --open apply to the report file only, not to --json or --stdout;\n"
    "--encoding and --decimal-separator shape the report, not --json.\n";

std::string HelpText() {
  std::string help = kDescription;
  help += "Usage: sepic-cli [OPTIONS]\n"
          "       sepic-cli analyse|sweep|spice [OPTIONS]   (see sepic-cli COMMAND --help)\n\nOptions:\n";
  AppendHelpLine(help, "-h,--help", "Print this help message and exit");
  AppendHelpLine(help, "--version", "Display program version information and exit");
  for (const InputField& field : kInputFields) {
    AppendHelpLine(help, std::string("--") + field.name + " TEXT",
                   std::string(field.description) + " (default \"" + field.defaultText + "\")");
  }
  for (const FlagOption& flag : kFlags) AppendHelpLine(help, flag.name, flag.help);
  for (const ValueOption& option : kValueOptions) {
    AppendHelpLine(help, std::string(option.name) + " " + std::string(option.valueName), option.help);
  }
  help += kOptionRules;
  return help;
}

ParsedCommandLine UsageError(const std::string& message) {
  return {std::nullopt, kExitUsage, "sepic-cli: " + message + "\n" + kUsage};
}

// Applies one setting's value to `options`; the reason it is refused, or empty.
std::string ApplySetting(Setting setting, std::string_view value, Options& options) {
  switch (setting) {
    case Setting::Directory:
      if (value.empty()) return "--dir needs a directory";
      options.directory = value;
      return {};
    case Setting::Encoding:
      if (value == "cp1251") {
        options.encoding = ReportEncoding::Cp1251;
      } else if (value == "utf-8") {
        options.encoding = ReportEncoding::Utf8;
      } else {
        return "--encoding is cp1251 or utf-8, not " + VisibleText(value);
      }
      return {};
    case Setting::DecimalSeparator:
      options.decimalSeparator = SingleUtf16Unit(value);
      if (!options.decimalSeparator) return "--decimal-separator takes exactly one character";
      if (const std::string problem = DecimalSeparatorProblem(*options.decimalSeparator); !problem.empty()) {
        return "--decimal-separator " + SeparatorRefusal(problem);
      }
      return {};
  }
  return {};
}

// What the arguments have said so far.
struct Reading {
  Options options;
  bool help = false;
  bool version = false;
  bool json = false;
  bool toStdout = false;
  std::vector<std::string> given;  // every option met, by name
  std::string error;               // the first problem; --help and --version still win over it

  void Note(std::string problem) {
    if (error.empty()) error = std::move(problem);
  }
  // Records `name` as given; false (and a problem noted) when it was given before.
  bool FirstTime(const std::string& name) {
    if (std::find(given.begin(), given.end(), name) != given.end()) {
      Note(name + " may be given once");
      return false;
    }
    given.push_back(name);
    return true;
  }
  bool Given(std::string_view name) const { return std::find(given.begin(), given.end(), name) != given.end(); }
};

void ReadField(std::size_t field, ArgumentCursor& cursor, Reading& reading) {
  const std::string name(cursor.name());
  const std::optional<std::string_view> text = cursor.Value();
  if (!reading.FirstTime(name)) return;
  if (!text) {
    reading.Note(name + " needs a text");
  } else {
    reading.options.texts[field] = *text;
  }
}

// A flag, --help, -h or --version; false for any other option.
bool ReadFlag(const ArgumentCursor& cursor, Reading& reading) {
  const std::string name(cursor.name());
  const auto flag = std::find_if(kFlags.begin(), kFlags.end(), [&](const FlagOption& f) { return name == f.name; });
  const bool information = name == "--help" || name == "-h" || name == "--version";
  if (flag == kFlags.end() && !information) return false;
  if (cursor.attached()) {
    reading.Note(name + " takes no value");
  } else if (information) {
    (name == "--version" ? reading.version : reading.help) = true;
  } else if (reading.FirstTime(name)) {
    reading.json |= flag->flag == Flag::Json;
    reading.toStdout |= flag->flag == Flag::Stdout;
    reading.options.openViewer |= flag->flag == Flag::Open;
  }
  return true;
}

// --dir, --encoding, --decimal-separator; false for any other option.
bool ReadSetting(ArgumentCursor& cursor, Reading& reading) {
  const std::string name(cursor.name());
  const auto option = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                   [&](const ValueOption& o) { return name == o.name; });
  if (option == kValueOptions.end()) return false;
  const std::optional<std::string_view> text = cursor.Value();
  if (!reading.FirstTime(name)) return true;
  if (!text) {
    reading.Note(name + " needs " + std::string(option->valueName));
  } else {
    reading.Note(ApplySetting(option->setting, *text, reading.options));
  }
  return true;
}

// An option that would do nothing beside the chosen output; empty when none.
std::string IdleOption(const Reading& reading) {
  const std::string_view output = reading.json ? "--json" : reading.toStdout ? "--stdout" : "";
  if (output.empty()) return {};
  for (const IdleRule& rule : kIdleOptions) {
    if ((reading.json || !rule.jsonOnly) && reading.Given(rule.option)) {
      return std::string(rule.option) + " does nothing with " + std::string(output);
    }
  }
  return {};
}

ParsedCommandLine Finish(Reading& reading) {
  if (reading.help) return {std::nullopt, kExitSuccess, HelpText()};
  if (reading.version) return {std::nullopt, kExitSuccess, std::string("sepic-cli ") + SEPIC_VERSION + "\n"};
  if (!reading.error.empty()) return UsageError(reading.error);
  if (reading.json && reading.toStdout) return UsageError("--json and --stdout exclude each other");
  if (const std::string idle = IdleOption(reading); !idle.empty()) return UsageError(idle);
  reading.options.mode = reading.json ? Mode::Json : reading.toStdout ? Mode::ReportToStdout : Mode::WriteReport;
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

ArgumentCursor::ArgumentCursor(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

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

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  Reading reading;
  ArgumentCursor cursor(argc, argv);
  bool optionsEnded = false;
  while (cursor.Next()) {
    if (!optionsEnded && cursor.argument() == kEndOfOptions) {
      optionsEnded = true;
    } else if (optionsEnded) {
      reading.Note("The following argument was not expected: " + VisibleText(cursor.argument()));
    } else if (const std::optional<std::size_t> field = FieldOptionIndex(cursor.name())) {
      ReadField(*field, cursor, reading);
    } else if (!ReadFlag(cursor, reading) && !ReadSetting(cursor, reading)) {
      reading.Note("The following argument was not expected: " + VisibleText(cursor.argument()));
    }
  }
  return Finish(reading);
}

}  // namespace sepic::cli
