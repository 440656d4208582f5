#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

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
  return help;
}

ParsedCommandLine UsageError(const std::string& message) {
  return {std::nullopt, kExitUsage, "sepic-cli: " + message + "\n" + kUsage};
}

// An argument split at its first "=": "--dir=a=b" is the name "--dir" and the value "a=b".
struct Argument {
  std::string_view name;
  std::optional<std::string_view> attached;
};

Argument Split(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (!argument.starts_with("--") || equals == std::string_view::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// Applies one option's value to `options`; the reason it is refused, or empty.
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
        return "--encoding is cp1251 or utf-8, not \"" + std::string(value) + "\"";
      }
      return {};
    case Setting::DecimalSeparator:
      options.decimalSeparator = SingleUtf16Unit(value);
      if (!options.decimalSeparator) return "--decimal-separator takes exactly one character";
      if (const std::string problem = DecimalSeparatorProblem(*options.decimalSeparator); !problem.empty()) {
        return "--decimal-separator can't be " + problem + ": the numbers would not read back";
      }
      return {};
  }
  return {};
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

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  Options options;
  bool help = false;
  bool version = false;
  bool json = false;
  bool toStdout = false;
  std::array<bool, kValueOptions.size()> set{};
  std::string error;  // the first problem; --help and --version still win over it
  const auto note = [&error](std::string problem) {
    if (error.empty()) error = std::move(problem);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const Argument split = Split(argument);
    const std::string name(split.name);
    // The value of an option: after "=", or the next argument whatever it holds.
    const auto value = [&]() -> std::optional<std::string_view> {
      if (split.attached) return split.attached;
      if (i + 1 < argc) return std::string_view(argv[++i]);
      return std::nullopt;
    };

    const auto field = std::find_if(kInputFields.begin(), kInputFields.end(),
                                    [&](const InputField& f) { return name == std::string("--") + f.name; });
    if (field != kInputFields.end()) {
      const std::optional<std::string_view> text = value();
      if (!text) {
        note(name + " needs a text");
      } else {
        options.texts[static_cast<std::size_t>(field - kInputFields.begin())] = *text;
      }
      continue;
    }
    const auto flag = std::find_if(kFlags.begin(), kFlags.end(), [&](const FlagOption& f) { return name == f.name; });
    const bool information = name == "--help" || name == "-h" || name == "--version";
    if (flag != kFlags.end() || information) {
      if (split.attached) {
        note(name + " takes no value");
      } else if (information) {
        (name == "--version" ? version : help) = true;
      } else {
        json |= flag->flag == Flag::Json;
        toStdout |= flag->flag == Flag::Stdout;
        options.openViewer |= flag->flag == Flag::Open;
      }
      continue;
    }
    const auto option = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                     [&](const ValueOption& o) { return name == o.name; });
    if (option == kValueOptions.end()) {
      note("The following argument was not expected: " + std::string(argument));
      continue;
    }
    bool& alreadySet = set[static_cast<std::size_t>(option - kValueOptions.begin())];
    const std::optional<std::string_view> text = value();
    if (alreadySet) {
      note(name + " may be given once");
    } else if (!text) {
      note(name + " needs " + std::string(option->valueName));
    } else {
      note(ApplySetting(option->setting, *text, options));
    }
    alreadySet = true;
  }
  if (help) return {std::nullopt, kExitSuccess, HelpText()};
  if (version) return {std::nullopt, kExitSuccess, std::string("sepic-cli ") + SEPIC_VERSION + "\n"};
  if (!error.empty()) return UsageError(error);
  if (json && toStdout) return UsageError("--json and --stdout exclude each other");
  options.mode = json ? Mode::Json : toStdout ? Mode::ReportToStdout : Mode::WriteReport;
  return {options, kExitSuccess, {}};
}

}  // namespace sepic::cli
