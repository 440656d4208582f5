#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

namespace sepic::cli {
namespace {

// Options whose value is the next argument whatever it looks like.
std::vector<std::string> ValueOptionNames() {
  std::vector<std::string> names;
  for (const InputField& field : kInputFields) names.push_back(std::string("--") + field.name);
  for (const char* name : {"--dir", "--encoding", "--decimal-separator"}) names.emplace_back(name);
  return names;
}

// Joins "--NAME VALUE" into "--NAME=VALUE", so that a value such as "-5", "-INF" or
// "--" is never taken for an option.
std::vector<std::string> JoinValues(int argc, const char* const* argv) {
  const std::vector<std::string> valueOptions = ValueOptionNames();
  std::vector<std::string> joined;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool takesValue =
        std::find(valueOptions.begin(), valueOptions.end(), argument) != valueOptions.end();
    if (takesValue && i + 1 < argc) {
      joined.push_back(argument + "=" + argv[++i]);
    } else {
      joined.push_back(argument);
    }
  }
  return joined;
}

// One UTF-8 character as UTF-16, or nothing.
std::optional<char16_t> SingleCharacter(std::string_view text) {
  if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80) return char16_t(text[0]);
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0 && (byte(1) & 0xC0) == 0x80) {
    const char16_t c = char16_t(((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F));
    if (c >= 0x80) return c;
  }
  if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80) {
    const char16_t c = char16_t(((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
    if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) return c;
  }
  return std::nullopt;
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
  for (std::size_t i = 0; i < kInputCount; ++i) {
    app.add_option(std::string("--") + kInputFields[i].name, options.texts[i],
                   std::string("field text (default \"") + kInputFields[i].defaultText + "\")")
        ->type_name("TEXT")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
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

  std::vector<std::string> arguments = JoinValues(argc, argv);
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
    options.decimalSeparator = SingleCharacter(separator);
    if (!options.decimalSeparator) return UsageError("--decimal-separator takes exactly one character");
  }
  options.mode = json ? Mode::Json : toStdout ? Mode::ReportToStdout : Mode::WriteReport;
  options.encoding = encoding == "utf-8" ? ReportEncoding::Utf8 : ReportEncoding::Cp1251;
  return {options, kExitSuccess};
}

}  // namespace sepic::cli
