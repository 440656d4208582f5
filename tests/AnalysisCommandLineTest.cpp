#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sepic::cli {
namespace {

const char* Name(Command command) {
  switch (command) {
    case Command::Analyse:
      return "analyse";
    case Command::Sweep:
      return "sweep";
    case Command::Spice:
      return "spice";
    default:
      return "";
  }
}

ParsedCommandLine Parse(Command command, std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), {"sepic-cli", Name(command)});
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(AnalysisCommandLine, CommandsAreNamedByTheFirstArgumentOnly) {
  for (const Command command : {Command::Analyse, Command::Sweep, Command::Spice}) {
    const ParsedCommandLine parsed = Parse(command, {});
    ASSERT_TRUE(parsed.options) << Name(command);
    EXPECT_EQ(parsed.options->command, command);
  }
  // Anything else is the report's: an unexpected argument there.
  for (const char* other : {"analyze", "Analyse", "", "sweep="}) {
    const char* arguments[] = {"sepic-cli", other};
    const ParsedCommandLine parsed = ParseCommandLine(2, arguments);
    EXPECT_EQ(parsed.exitStatus, kExitUsage) << other;
    EXPECT_NE(parsed.message.find("usage: sepic-cli [--json"), std::string::npos) << parsed.message;
  }
  const char* later[] = {"sepic-cli", "--stdout", "analyse"};
  EXPECT_NE(ParseCommandLine(3, later).message.find("not expected: analyse\n"), std::string::npos);
}

TEST(AnalysisCommandLine, DefaultsAreTheReportsPartsAndTheThreeSourceVoltages) {
  const ParsedCommandLine parsed = Parse(Command::Sweep, {});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->format, Format::Csv);
  EXPECT_FALSE(parsed.options->plan.vin);
  EXPECT_EQ(parsed.options->plan.loadFraction.from, 0.1);
  EXPECT_EQ(parsed.options->plan.loadFraction.count, 10u);
  for (const auto& part : parsed.options->parts) EXPECT_FALSE(part);
  EXPECT_EQ(parsed.options->texts, DefaultFieldTexts());
}

TEST(AnalysisCommandLine, ReadsPartsRangesAndFields) {
  const ParsedCommandLine parsed = Parse(
      Command::Sweep, {"--vin", "9:36:28", "--L2=2.2e-5", "--ESR", "0", "--Vout", "15", "--json", "--"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  const Options& o = *parsed.options;
  ASSERT_TRUE(o.plan.vin);
  EXPECT_EQ(o.plan.vin->from, 9);
  EXPECT_EQ(o.plan.vin->to, 36);
  EXPECT_EQ(o.plan.vin->count, 28u);
  // A source-voltage range alone sweeps at the design's load.
  EXPECT_EQ(o.plan.loadFraction.count, 1u);
  EXPECT_EQ(o.plan.loadFraction.from, 1);
  EXPECT_EQ(o.parts[1], 2.2e-5);
  EXPECT_EQ(o.parts[5], 0.0);
  EXPECT_FALSE(o.parts[0]);
  EXPECT_EQ(o.texts[3], "15");
  EXPECT_EQ(o.format, Format::Json);
}

// The same rules as the report's options: each option once, nothing after "--", and
// echoed arguments shown visibly.
TEST(AnalysisCommandLine, OptionsFollowTheConsolesRules) {
  const struct {
    std::vector<const char*> arguments;
    const char* says;
  } rows[] = {
      {{"--Vout", "12", "--Vout=15"}, "sepic-cli: --Vout may be given once\n"},
      {{"--", "--Vout", "12"}, "sepic-cli: The following argument was not expected: --Vout\n"},
      {{"--x\x1B[2J"}, "sepic-cli: The following argument was not expected: $'--x\\e[2J'\n"},
      {{"--L1", "1\r2"}, "sepic-cli: --L1 takes a number in H, not $'1\\r2'\n"},
      {{"--L1="}, "sepic-cli: --L1 takes a number in H, not \"\"\n"},
      {{"--L1", "1e-6", "--L1=2e-6"}, "sepic-cli: --L1 may be given once\n"},
      {{"--ESR", "-0.1"}, "sepic-cli: --ESR can't be negative\n"},
      {{"--Cp", "1e400"}, "sepic-cli: --Cp must be finite\n"},
      {{"--json", "--decimal-separator", ","}, "sepic-cli: --decimal-separator does nothing with --json\n"},
      {{"--decimal-separator", "E"}, "sepic-cli: --decimal-separator can't be the exponent letter E"},
      {{"--vin", "9"}, "sepic-cli: The following argument was not expected: --vin\n"},
      {{"--stdout"}, "sepic-cli: The following argument was not expected: --stdout\n"},
      {{"--L1"}, "sepic-cli: --L1 needs H\n"},
  };
  for (const auto& row : rows) {
    const ParsedCommandLine parsed = Parse(Command::Analyse, row.arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitStatus, kExitUsage);
    EXPECT_EQ(parsed.message.rfind(row.says, 0), 0u) << parsed.message;
  }
}

TEST(AnalysisCommandLine, PartsTakeALeadingPlusAsFieldsDo) {
  const ParsedCommandLine parsed = Parse(Command::Spice, {"--L1", "+2.2e-5", "--ESR=+0", "--vin", "+9"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_EQ(parsed.options->parts[0], 2.2e-5);
  EXPECT_EQ(parsed.options->parts[5], 0.0);
}

// Each command's help lists each of its options once, descriptions at one column.
TEST(AnalysisCommandLine, EachHelpListsItsOptionsOnceAtTheColumn) {
  const struct {
    Command command;
    std::vector<const char*> options;
  } rows[] = {
      {Command::Analyse,
       {"-h,--help ", "--json ", "--decimal-separator C ", "--L1 H ", "--ESR OHM ", "--F TEXT "}},
      {Command::Sweep, {"--json ", "--csv ", "--vin FROM:TO:POINTS ", "--load FROM:TO:POINTS ", "--Cout F "}},
      {Command::Spice, {"--vin V ", "--Cin F ", "--Vin_min TEXT "}},
  };
  for (const auto& row : rows) {
    const std::string help = Parse(row.command, {"--help"}).message;
    for (const char* option : row.options) {
      const std::string line = std::string("\n  ") + option;
      const std::size_t at = help.find(line);
      ASSERT_NE(at, std::string::npos) << Name(row.command) << " " << option;
      EXPECT_EQ(help.find(line, at + 1), std::string::npos) << option;
      EXPECT_EQ(help.find_first_not_of(' ', at + line.size()) - (at + 1), 30u) << option;
    }
    EXPECT_EQ(help.find("--stdout"), std::string::npos) << Name(row.command);
  }
}

TEST(AnalysisCommandLine, HelpWinsOverErrors) {
  const ParsedCommandLine parsed = Parse(Command::Analyse, {"--L1", "x", "-h"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitStatus, kExitSuccess);
  EXPECT_NE(parsed.message.find("Usage: sepic-cli analyse [OPTIONS]"), std::string::npos);
}

TEST(AnalysisCommandLine, TheFirstProblemIsTold) {
  const ParsedCommandLine parsed = Parse(Command::Sweep, {"--load", "1:0.5:3", "--L1", "-1", "--vin"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitStatus, kExitUsage);
  EXPECT_EQ(parsed.message.rfind("sepic-cli: --load runs from FROM up to TO; 1:0.5:3 runs backwards\n", 0),
            0u)
      << parsed.message;
}

}  // namespace
}  // namespace sepic::cli
