#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/Utf8Character.h"

namespace sepic::cli {
namespace {

// The other options whose value is the next argument whatever it looks like.
constexpr const char* kValueOptions[] = {"--dir", "--encoding", "--decimal-separator"};

// Takes "--NAME TEXT" and "--NAME=TEXT" of the input fields straight into `texts`
// (the last one given wins), so that any text, "", "-5", "-INF" or "--json" included,
// is a field's text. Joins the other options' "--OPTION VALUE" into
// "--OPTION=VALUE" for the same reason. Returns what is left for the option parser.
std::vector<std::string> TakeFieldTexts(int argc, const char* const* argv, FieldTexts& texts) {
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasNext = i + 1 < argc;
    bool taken = false;
    for (std::size_t field = 0; field < kInputCount && !taken; ++field) {
      const std::string option = std::string("--") + kInputFields[field].name;
      if (argument == option && hasNext) {
        texts[field] = argv[++i];
        taken = true;
      } else if (argument.size() > option.size() && argument.starts_with(option + "=")) {
        texts[field] = argument.substr(option.size() + 1);
        taken = true;
      }
    }
    if (taken) continue;
    const bool takesValue = std::find(std::begin(kValueOptions), std::end(kValueOptions), argument) !=
                            std::end(kValueOptions);
    if (takesValue && hasNext) {
      rest.push_back(std::string(argument) + "=" + argv[++i]);
    } else {
      rest.emplace_back(argument);
    }
  }
  return rest;
}

// Whether the option parser must know the input fields' options: only to list them
// in the help or to name one that lacks its value. Registering them costs each run
// more than the computation, so a command line made only of the other options,
// written as TakeFieldTexts leaves them, goes without.
bool NeedsFieldOptions(const std::vector<std::string>& arguments) {
  constexpr std::string_view kPlain[] = {"--json", "--stdout", "--open", "--version"};
  return !std::all_of(arguments.begin(), arguments.end(), [&](std::string_view argument) {
    const auto isValueOption = [&](const char* option) {
      return argument.starts_with(option) && argument.size() > std::strlen(option) &&
             argument[std::strlen(option)] == '=';
    };
    return std::find(std::begin(kPlain), std::end(kPlain), argument) != std::end(kPlain) ||
           std::any_of(std::begin(kValueOptions), std::end(kValueOptions), isValueOption);
  });
}

// Why a decimal separator would corrupt the report's numbers; empty when it won't.
// The numbers hold ASCII digits, a sign and "E" before an exponent; a space or a
// control character (line feed, carriage return) would split the number or the line.
std::string SeparatorProblem(char16_t separator) {
  if (separator >= u'0' && separator <= u'9') return "a digit";
  if (separator == u'+' || separator == u'-') return "a sign";
  if (separator == u'E' || separator == u'e') return "the exponent letter E";
  if (separator == u' ') return "a space";
  if (separator < 0x20 || (separator >= 0x7F && separator <= 0x9F)) return "a control character";
  return {};
}

ParsedCommandLine UsageError(const std::string& message) {
  std::cerr << "sepic-cli: " << message << "\n"
            << "usage: sepic-cli [--json | --stdout] [--NAME TEXT]... [--dir DIR] "
               "[--encoding cp1251|utf-8] [--decimal-separator C] [--open]; see --help\n";
  return {std::nullopt, kExitUsage};
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app{"SEPIC converter design calculator: computes a design from 13 parameters and writes "
               "the report sepic.txt.",
               "sepic-cli"};
  app.set_version_flag("--version", std::string("sepic-cli ") + SEPIC_VERSION);

  Options options;
  std::vector<std::string> arguments = TakeFieldTexts(argc, argv, options.texts);
  if (NeedsFieldOptions(arguments)) {
    for (std::size_t i = 0; i < kInputCount; ++i) {
      app.add_option(std::string("--") + kInputFields[i].name, options.texts[i],
                     std::string("field text (default \"") + kInputFields[i].defaultText + "\")")
          ->type_name("TEXT");
    }
  }
  bool json = false;
  bool toStdout = false;
  std::string encoding = "cp1251";
  std::string separator;
  app.add_flag("--json", json, "print inputs and results as JSON instead of writing a report");
  app.add_flag("--stdout", toStdout, "write the report's bytes to stdout instead of a file");
  app.add_option("--dir", options.directory, "report directory (default: the current directory)")
      ->type_name("DIR");
  app.add_option("--encoding", encoding, "report encoding: cp1251 (default) or utf-8")
      ->check(CLI::IsMember({"cp1251", "utf-8"}))
      ->type_name("ENC");
  app.add_option("--decimal-separator", separator, "decimal separator (default: the locale's)")
      ->type_name("C");
  app.add_flag("--open", options.openViewer, "open the written report in the desktop's viewer");
  app.allow_windows_style_options(false);

  std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last-first
  try {
    app.parse(arguments);
  } catch (const CLI::CallForHelp& e) {
    return {std::nullopt, app.exit(e)};
  } catch (const CLI::CallForVersion& e) {
    return {std::nullopt, app.exit(e)};
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }
  if (json && toStdout) return UsageError("--json and --stdout exclude each other");
  if (!separator.empty() || app.count("--decimal-separator") > 0) {
    options.decimalSeparator = SingleUtf16Unit(separator);
    if (!options.decimalSeparator) return UsageError("--decimal-separator takes exactly one character");
    if (const std::string problem = SeparatorProblem(*options.decimalSeparator); !problem.empty()) {
      return UsageError("--decimal-separator can't be " + problem + ": the numbers would not read back");
    }
  }
  options.mode = json ? Mode::Json : toStdout ? Mode::ReportToStdout : Mode::WriteReport;
  options.encoding = encoding == "utf-8" ? ReportEncoding::Utf8 : ReportEncoding::Cp1251;
  return {options, kExitSuccess};
}

}  // namespace sepic::cli
