#include "cli/AnalysisCommandLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "cli/CommandLine.h"

namespace sepic::cli {
namespace {

ParsedAnalysisCommandLine Parse(AnalysisCommand command, std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "command");
  return ParseAnalysisCommandLine(command, static_cast<int>(arguments.size()), arguments.data());
}

TEST(AnalysisCommandLine, CommandsAreNamedByTheFirstArgumentOnly) {
  EXPECT_EQ(FindAnalysisCommand("analyse"), AnalysisCommand::Analyse);
  EXPECT_EQ(FindAnalysisCommand("sweep"), AnalysisCommand::Sweep);
  EXPECT_EQ(FindAnalysisCommand("spice"), AnalysisCommand::Spice);
  for (const char* other : {"--json", "analyze", "Analyse", "", "sweep="}) EXPECT_FALSE(FindAnalysisCommand(other));
}

TEST(AnalysisCommandLine, DefaultsAreTheReportsPartsAndTheThreeSourceVoltages) {
  const ParsedAnalysisCommandLine parsed = Parse(AnalysisCommand::Sweep, {});
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->format, AnalysisFormat::Csv);
  EXPECT_FALSE(parsed.options->plan.vin);
  EXPECT_EQ(parsed.options->plan.loadFraction.from, 0.1);
  EXPECT_EQ(parsed.options->plan.loadFraction.count, 10u);
  for (const auto& part : parsed.options->parts) EXPECT_FALSE(part);
  EXPECT_EQ(parsed.options->texts, DefaultFieldTexts());
}

TEST(AnalysisCommandLine, ReadsPartsRangesAndFields) {
  const ParsedAnalysisCommandLine parsed = Parse(
      AnalysisCommand::Sweep, {"--vin", "9:36:28", "--L2=2.2e-5", "--ESR", "0", "--Vout", "-12", "--json", "--Vout", "15"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  const AnalysisOptions& o = *parsed.options;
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
  EXPECT_EQ(o.texts[3], "15") << "the last text of a field wins";
  EXPECT_EQ(o.format, AnalysisFormat::Json);
}

TEST(AnalysisCommandLine, HelpWinsOverErrors) {
  const ParsedAnalysisCommandLine parsed = Parse(AnalysisCommand::Analyse, {"--L1", "x", "-h"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitStatus, kExitSuccess);
  EXPECT_NE(parsed.message.find("Usage: sepic-cli analyse [OPTIONS]"), std::string::npos);
}

TEST(AnalysisCommandLine, TheFirstProblemIsTold) {
  const ParsedAnalysisCommandLine parsed =
      Parse(AnalysisCommand::Sweep, {"--load", "1:0.5:3", "--L1", "-1", "--vin"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitStatus, kExitUsage);
  EXPECT_EQ(parsed.message.rfind("sepic-cli: --load runs from FROM up to TO; 1:0.5:3 runs backwards\n", 0), 0u)
      << parsed.message;
}

}  // namespace
}  // namespace sepic::cli
