#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"

namespace sepic::cli {
namespace {

ParsedCommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "sepic-cli");
  return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// Command lines that run: what each option leaves in the options.
struct Accepted {
  const char* what;
  std::vector<const char*> arguments;
  Format format;
  const char* Vin_min;  // the first field's text
  const char* F;        // the last field's text
  const char* directory;
  ReportEncoding encoding;
  char16_t separator;  // 0: none given, the locale's
  bool open;
};

void PrintTo(const Accepted& row, std::ostream* out) {
  *out << row.what;
}

class AcceptedCommandLine : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLine, LeavesTheseOptions) {
  const Accepted& c = GetParam();
  const ParsedCommandLine parsed = Parse(c.arguments);
  ASSERT_TRUE(parsed.options) << parsed.message;
  const Options& options = *parsed.options;
  EXPECT_EQ(options.command, Command::Report);
  EXPECT_EQ(options.format, c.format);
  EXPECT_EQ(options.texts.front(), c.Vin_min);
  EXPECT_EQ(options.texts.back(), c.F);
  EXPECT_EQ(options.directory, c.directory);
  EXPECT_EQ(options.encoding, c.encoding);
  EXPECT_EQ(options.decimalSeparator.value_or(0), c.separator);
  EXPECT_EQ(options.openViewer, c.open);
}

constexpr auto kFile = Format::ReportFile;
constexpr auto kCp1251 = ReportEncoding::Cp1251;
constexpr auto kUtf8 = ReportEncoding::Utf8;

INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedCommandLine,
    testing::Values(
        Accepted{"nothing: the defaults into a file", {}, kFile, "12", "250000", "", kCp1251, 0, false},
        Accepted{"fields take the next argument whatever it holds",
                 {"--Vin_min", "-5", "--F", "--json"},
                 kFile,
                 "-5",
                 "--json",
                 "",
                 kCp1251,
                 0,
                 false},
        Accepted{"fields after equals, empty and with equals",
                 {"--Vin_min=", "--F=a=b"},
                 kFile,
                 "",
                 "a=b",
                 "",
                 kCp1251,
                 0,
                 false},
        Accepted{"stdout", {"--stdout"}, Format::ReportStdout, "12", "250000", "", kCp1251, 0, false},
        Accepted{"stdout shaped by encoding and separator",
                 {"--encoding", "utf-8", "--stdout", "--decimal-separator", ","},
                 Format::ReportStdout,
                 "12",
                 "250000",
                 "",
                 kUtf8,
                 u',',
                 false},
        Accepted{"-- ends the options", {"--F", "7", "--"}, kFile, "12", "7", "", kCp1251, 0, false},
        Accepted{
            "-- as an option's value", {"--dir", "--", "--F=--"}, kFile, "12", "--", "--", kCp1251, 0, false},
        Accepted{"json", {"--json"}, Format::Json, "12", "250000", "", kCp1251, 0, false},
        Accepted{"a directory that looks like an option",
                 {"--dir", "--help", "--open"},
                 kFile,
                 "12",
                 "250000",
                 "--help",
                 kCp1251,
                 0,
                 true},
        Accepted{"settings after equals",
                 {"--dir=a=b", "--encoding=utf-8", "--decimal-separator=,"},
                 kFile,
                 "12",
                 "250000",
                 "a=b",
                 kUtf8,
                 u',',
                 false},
        Accepted{"settings as next arguments",
                 {"--encoding", "cp1251", "--decimal-separator", "\xD9\xAB"},
                 kFile,
                 "12",
                 "250000",
                 "",
                 kCp1251,
                 u'\u066B',
                 false}),
    CaseName{});

// Command lines that end at once: status, where the text goes and what it says.
struct Refused {
  const char* what;
  std::vector<const char*> arguments;
  int status;
  const char* says;
};

void PrintTo(const Refused& row, std::ostream* out) {
  *out << row.what;
}

class RefusedCommandLine : public testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLine, EndsWithThisStatusAndText) {
  const Refused& c = GetParam();
  const ParsedCommandLine parsed = Parse(c.arguments);
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitStatus, c.status);
  EXPECT_NE(parsed.message.find(c.says), std::string::npos) << parsed.message;
  if (c.status == kExitUsage) {
    EXPECT_EQ(parsed.message.rfind("sepic-cli: ", 0), 0u) << parsed.message;
    EXPECT_NE(parsed.message.find("\nusage: sepic-cli "), std::string::npos) << parsed.message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCommandLine,
    testing::Values(
        Refused{"help",
                {"--help"},
                kExitSuccess,
                "  --Vin_min TEXT              minimum source voltage, V (default \"12\")\n"},
        Refused{"short help after an error", {"--bogus", "-h"}, kExitSuccess, "Usage: sepic-cli [OPTIONS]\n"},
        Refused{"version before an error", {"--version", "stray"}, kExitSuccess, "sepic-cli "},
        Refused{"an unknown option", {"--bogus"}, kExitUsage, "not expected: --bogus"},
        Refused{"a stray argument", {"stray"}, kExitUsage, "not expected: stray"},
        Refused{"a field without its text", {"--Vin_min"}, kExitUsage, "--Vin_min needs TEXT"},
        Refused{"a setting without its value", {"--json", "--dir"}, kExitUsage, "--dir needs DIR"},
        Refused{"an empty directory", {"--dir="}, kExitUsage, "--dir needs a directory"},
        Refused{"a setting given twice", {"--dir", "a", "--dir", "b"}, kExitUsage, "--dir may be given once"},
        Refused{"an unknown encoding", {"--encoding", "latin1"}, kExitUsage, "utf-8, not latin1\n"},
        Refused{"an empty value is shown as such", {"--encoding="}, kExitUsage, "utf-8, not \"\"\n"},
        Refused{"an empty separator", {"--decimal-separator", ""}, kExitUsage, "one character, not \"\"\n"},
        Refused{"an option of another command", {"--vin", "9"}, kExitUsage, "not expected: --vin\n"},
        Refused{"a part: the report takes none", {"--L1", "1e-6"}, kExitUsage, "not expected: --L1\n"},
        Refused{"a field given twice", {"--F", "1", "--F=2"}, kExitUsage, "--F may be given once"},
        Refused{"a flag given twice", {"--stdout", "--stdout"}, kExitUsage, "--stdout may be given once"},
        Refused{"an argument after --", {"--", "--F", "1"}, kExitUsage, "not expected: --F"},
        Refused{"--dir with --json", {"--json", "--dir", "a"}, kExitUsage, "--dir does nothing with --json"},
        Refused{
            "--open with --stdout", {"--open", "--stdout"}, kExitUsage, "--open does nothing with --stdout"},
        Refused{
            "--dir with --stdout", {"--stdout", "--dir=a"}, kExitUsage, "--dir does nothing with --stdout"},
        Refused{"--encoding with --json",
                {"--encoding=utf-8", "--json"},
                kExitUsage,
                "--encoding does nothing with --json"},
        Refused{"a separator with --json",
                {"--json", "--decimal-separator", ","},
                kExitUsage,
                "--decimal-separator does nothing with --json"},
        // Echoed arguments can't drive the terminal or pass for another text.
        Refused{"an unknown option with a terminal sequence",
                {"--x\x1B]0;title\a"},
                kExitUsage,
                "not expected: $'--x\\e]0;title\\a'\n"},
        Refused{"an unknown encoding with a carriage return",
                {"--encoding", "x\rutf-8"},
                kExitUsage,
                "not $'x\\rutf-8'\n"},
        Refused{"invisible separators are refused",
                {"--decimal-separator", "\xE2\x80\x8B"},
                kExitUsage,
                "can't be a space or an invisible character"},
        Refused{"a flag with a value", {"--json=1"}, kExitUsage, "--json takes no value"},
        Refused{"two characters as separator",
                {"--decimal-separator", "ab"},
                kExitUsage,
                "exactly one character"},
        Refused{"a digit as separator", {"--decimal-separator", "5"}, kExitUsage, "can't be a digit"},
        Refused{"json and stdout", {"--json", "--stdout"}, kExitUsage, "exclude each other"},
        Refused{"the first problem is told", {"--bogus", "--dir"}, kExitUsage, "--bogus"},
        // --lang names a language by its code exactly; its words follow it wherever it stands.
        Refused{"an unknown language", {"--lang", "de"}, kExitUsage, "--lang is ru or en, not de\n"},
        Refused{"a language code in capitals", {"--lang=EN"}, kExitUsage, "--lang is ru or en, not EN\n"},
        Refused{"a language without its code", {"--stdout", "--lang"}, kExitUsage, "--lang needs ru|en"},
        Refused{"a language given twice",
                {"--lang", "en", "--lang", "en"},
                kExitUsage,
                "--lang may be given once"},
        Refused{"a refused separator in Russian, --lang after it",
                {"--decimal-separator", "5", "--lang", "ru"},
                kExitUsage,
                "--decimal-separator не может быть цифрой: числа не прочтутся обратно\n"},
        Refused{"a refused separator in English",
                {"--lang", "en", "--decimal-separator", "5"},
                kExitUsage,
                "--decimal-separator can't be a digit: the numbers would not read back\n"}),
    CaseName{});

// Every command takes --lang, and the part words follow it.
TEST(CommandLineLanguage, EveryCommandTakesItAndThePartWordsFollowIt) {
  for (const char* command : {"analyse", "sweep", "spice", "loop"}) {
    const ParsedCommandLine english = Parse({command, "--lang", "en"});
    ASSERT_TRUE(english.options) << command << ": " << english.message;
    EXPECT_EQ(english.options->language, Language::English) << command;
    EXPECT_EQ(ReportLanguage(*english.options), Language::English) << command;
    const ParsedCommandLine unset = Parse({command});
    ASSERT_TRUE(unset.options) << command;
    EXPECT_EQ(ReportLanguage(*unset.options), Language::Russian) << command;
    EXPECT_EQ(MessageLanguage(*unset.options), Language::English) << command;
  }
  EXPECT_NE(
      Parse({"analyse", "--L1", "abc", "--lang=ru"}).message.find("--L1 принимает число в Гн, а не abc\n"),
      std::string::npos);
  EXPECT_NE(Parse({"analyse", "--L1", "abc"}).message.find("--L1 takes a number in H, not abc\n"),
            std::string::npos);
  EXPECT_NE(
      Parse({"analyse", "--ESR", "-1", "--lang", "ru"}).message.find("--ESR не может быть отрицательным\n"),
      std::string::npos);
}

TEST(CommandLineHelp, ListsEveryOptionOnceAtItsColumn) {
  const std::string help = Parse({"--help"}).message;
  for (const char* option :
       {"-h,--help ", "--version ", "--Vin_min TEXT ", "--F TEXT ", "--json ", "--stdout ", "--open ",
        "--dir DIR ", "--encoding cp1251|utf-8 ", "--decimal-separator C ", "--lang ru|en "}) {
    const std::string line = std::string("\n  ") + option;
    const std::size_t at = help.find(line);
    ASSERT_NE(at, std::string::npos) << option;
    EXPECT_EQ(help.find(line, at + 1), std::string::npos) << option;
    const std::size_t description = help.find_first_not_of(' ', at + line.size());
    EXPECT_EQ(description - (at + 1), 30u) << option;
  }
}

}  // namespace
}  // namespace sepic::cli
