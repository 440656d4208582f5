#include "cli/Console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "CurrentDirectoryGuard.h"
#include "ScratchDirectory.h"
#include "cli/CommandLine.h"
#include "platform/os/SystemFileSystem.h"

namespace sepic::cli {
namespace {

// An edition that keeps what the console writes, with a locale, a stdout that can be
// made to fail, and a viewer that is there or not.
class RecordingEdition final : public ConsoleEdition {
 public:
  std::string out, err;
  std::string outputFailure;  // non-empty: stdout refuses with this reason
  char16_t locale = u'.';
  bool viewer = true;
  bool viewerStarts = true;
  int localeAsked = 0;
  std::vector<std::string> viewerRuns;

  std::string WriteOutput(std::string_view bytes) override {
    if (!outputFailure.empty()) return outputFailure;
    out += bytes;
    return {};
  }
  std::string WriteText(bool toStderr, std::string_view utf8) override {
    if (!toStderr) return WriteOutput(utf8);
    err += utf8;
    return {};
  }
  FileSystem& Files() override { return SystemFileSystem(); }
  char16_t LocaleSeparator() override {
    ++localeAsked;
    return locale;
  }
  bool HasViewer() const override { return viewer; }
  bool OpenViewer(const std::vector<std::string>& argv, const std::string&) override {
    viewerRuns.push_back(argv.back());
    return viewerStarts;
  }
};

int RunWith(RecordingEdition& edition, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "sepic-cli");
  return RunConsole(arguments, edition);
}

// Every command that prints numbers with a separator takes the locale's through the
// same refusal rule and says so; the JSON formats have no separator to ask for.
TEST(Console, TheLocalesSeparatorIsRefusedAlikeForEveryCommandThatPrintsIt) {
  const struct {
    std::vector<std::string> arguments;
    const char* output;  // the note's name for it; nullptr: the locale is not asked
    const char* number;  // how 6.731 µH or the report's first result reads
  } rows[] = {
      {{"--stdout", "--encoding", "utf-8"}, "the report", nullptr},
      {{"analyse"}, "the table", "6.731"},
      {{"--json"}, nullptr, nullptr},
      {{"analyse", "--json"}, nullptr, nullptr},
      {{"sweep"}, nullptr, nullptr},
  };
  for (const auto& row : rows) {
    RecordingEdition edition;
    edition.locale = u'E';
    EXPECT_EQ(RunWith(edition, row.arguments), kExitSuccess) << row.arguments[0];
    if (row.output == nullptr) {
      EXPECT_EQ(edition.localeAsked, 0) << row.arguments[0];
      EXPECT_EQ(edition.err, "") << row.arguments[0];
      continue;
    }
    EXPECT_EQ(edition.err,
              std::string("sepic-cli: the locale's decimal separator can't be the exponent letter E; ") +
                  row.output + " uses \".\"\n")
        << row.arguments[0];
    if (row.number) {
      EXPECT_NE(edition.out.find(row.number), std::string::npos) << edition.out;
    }
    EXPECT_EQ(edition.out.find("6E731"), std::string::npos) << edition.out;
  }
}

TEST(Console, TheTableTakesAnAcceptedLocaleSeparatorOrTheOneGiven) {
  RecordingEdition comma;
  comma.locale = u',';
  EXPECT_EQ(RunWith(comma, {"analyse"}), kExitSuccess);
  EXPECT_NE(comma.out.find("6,731"), std::string::npos) << comma.out;
  EXPECT_EQ(comma.err, "");

  RecordingEdition given;
  given.locale = u'E';
  EXPECT_EQ(RunWith(given, {"analyse", "--decimal-separator", "/"}), kExitSuccess);
  EXPECT_NE(given.out.find("6/731"), std::string::npos) << given.out;
  EXPECT_EQ(given.localeAsked, 0);
}

// A fault: JSON formats print the fault's JSON, stderr the window's text and where.
TEST(Console, AFaultIsToldTheSameWayByEveryCommand) {
  const struct {
    std::vector<std::string> arguments;
    bool json;
  } rows[] = {
      {{"--F", "0", "--stdout"}, false},
      {{"--F", "0", "--json"}, true},
      {{"--F", "0"}, false},
      {{"analyse", "--F", "0"}, false},
      {{"analyse", "--F", "0", "--json"}, true},
      {{"spice", "--F", "0"}, false},
  };
  for (const auto& row : rows) {
    RecordingEdition edition;
    EXPECT_EQ(RunWith(edition, row.arguments), kExitFault) << row.arguments[0];
    EXPECT_NE(edition.err.find("\nat "), std::string::npos) << edition.err;
    EXPECT_EQ(edition.out.find("\"fault\"") != std::string::npos, row.json) << edition.out;
    if (!row.json) {
      EXPECT_EQ(edition.out, "") << row.arguments[0];
    }
  }
}

// stdout that can't be written: the reason, status 3, never 0 with the output lost.
TEST(Console, AStdoutThatFailsEndsWithItsReasonAndStatus3) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--stdout"},
                                             {"--json"},
                                             {"analyse"},
                                             {"analyse", "--json"},
                                             {"sweep"},
                                             {"sweep", "--json"},
                                             {"spice"}}) {
    RecordingEdition edition;
    edition.outputFailure = "No space left on device";
    EXPECT_EQ(RunWith(edition, arguments), kExitFileError) << arguments[0];
    EXPECT_EQ(edition.err, "sepic-cli: cannot write to standard output: No space left on device\n")
        << arguments[0];
  }
}

TEST(Console, UsageErrorsGoToStderrAndHelpToStdout) {
  RecordingEdition refused;
  EXPECT_EQ(RunWith(refused, {"sweep", "--bogus"}), kExitUsage);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err.rfind("sepic-cli: The following argument was not expected: --bogus\n", 0), 0u);
  RecordingEdition help;
  EXPECT_EQ(RunWith(help, {"spice", "--help"}), kExitSuccess);
  EXPECT_NE(help.out.find("Usage: sepic-cli spice"), std::string::npos);
  EXPECT_EQ(help.err, "");
}

// A working folder deleted while the console stands in it: the report named from it
// (by default, or by a relative --dir) is refused in words that say why, with no
// path that can't be opened; a folder named from the root is written as ever, and a
// design that faults says so first.
TEST(Console, ADeletedWorkingFolderIsToldNotNamed) {
  ScratchDirectory scratch;
  const std::filesystem::path gone = scratch.path() / "gone";
  std::filesystem::create_directory(gone);
  CurrentDirectoryGuard inside(gone);
  std::error_code removal;
  // Windows keeps a working folder from being deleted: there the case can't arise.
  if (!std::filesystem::remove(gone, removal))
    GTEST_SKIP() << "the system keeps the working folder: " << removal.message();
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* says;  // the start of stderr
  } rows[] = {
      {{}, kExitFileError, "sepic-cli: the working folder no longer exists (it was deleted or moved)"},
      {{"--dir", "sub"}, kExitFileError, "sepic-cli: the working folder no longer exists"},
      {{"--lang", "ru"}, kExitFileError, "sepic-cli: рабочей папки больше нет"},
      {{"--F", "0"}, kExitFault, "Floating point division by zero."},
      {{"--dir", scratch.path().string()}, kExitSuccess, ""},
  };
  for (const auto& row : rows) {
    RecordingEdition edition;
    EXPECT_EQ(RunWith(edition, row.arguments), row.status) << edition.err;
    EXPECT_EQ(edition.err.rfind(row.says, 0), 0u) << edition.err;
    EXPECT_EQ(edition.err.find("./sepic.txt"), std::string::npos) << edition.err;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(scratch.path() / "sepic.txt"));
}

// --open: the report is written either way; a console without a viewer says so
// plainly, one whose viewer fails says that.
TEST(Console, OpenSaysWhenThereIsNoViewerOrItFails) {
  const struct {
    const char* what;
    bool viewer;
    bool starts;
    const char* says;  // on stderr, before the path
  } rows[] = {
      {"a viewer that starts", true, true, ""},
      {"a viewer that fails", true, false, "sepic-cli: the viewer could not be started: "},
      {"no viewer", false, true, "sepic-cli: --open: this console has no viewer to open "},
  };
  for (const auto& row : rows) {
    ScratchDirectory scratch;
    RecordingEdition edition;
    edition.viewer = row.viewer;
    edition.viewerStarts = row.starts;
    EXPECT_EQ(RunWith(edition, {"--open", "--dir", scratch.path().string()}), kExitSuccess) << row.what;
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch.path() / "sepic.txt")) << row.what;
    EXPECT_EQ(edition.err.rfind(row.says, 0), 0u) << row.what << ": " << edition.err;
    EXPECT_EQ(edition.err.empty(), row.says[0] == '\0') << row.what;
    EXPECT_EQ(edition.viewerRuns.size(), row.viewer ? 1u : 0u) << row.what;
  }
}

// --lang: the report, the tables and the messages the console shares with the page in
// the language named; without it, the Russian report and tables and the English
// messages of before. The names (JSON keys, the quantities) are the same in both.
TEST(Console, TheLanguageNamedShapesEveryTextAndNoName) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* out;  // found in stdout ("" for none)
    const char* err;  // found in stderr ("" for none)
  } rows[] = {
      {{"--stdout", "--encoding", "utf-8", "--lang", "en"}, kExitSuccess, "L1     >6.73 uH\r\n", ""},
      {{"--stdout", "--encoding", "utf-8", "--lang", "ru"}, kExitSuccess, "L1     >6.73 мкГн\r\n", ""},
      {{"analyse", "--lang", "en"}, kExitSuccess, "Peak switch current Isw_pk", ""},
      {{"analyse", "--lang", "en"}, kExitSuccess, "6.731 uH", ""},
      {{"analyse"}, kExitSuccess, "Пиковый ток ключа Isw_pk", ""},
      {{"analyse", "--json", "--lang", "en", "--Cout", "1e-6"}, kExitSuccess, "\"quantity\": \"Cout\"", ""},
      {{"loop", "--lang", "en"}, kExitSuccess, "SEPIC design: the control loop\n", ""},
      {{"loop", "--lang", "en"},
       kExitSuccess,
       "Quantity                        target        achieved\n",
       ""},
      {{"loop"}, kExitSuccess, "Величина                        цель          достигнуто\n", ""},
      // Faults: the platform's English text by default and with en, its Russian with ru.
      {{"--F", "0", "--stdout"}, kExitFault, "", "Floating point division by zero.\nat "},
      {{"--F", "0", "--stdout", "--lang", "en"}, kExitFault, "", "Floating point division by zero.\nat "},
      {{"--F", "0", "--stdout", "--lang", "ru"},
       kExitFault,
       "",
       "Деление на ноль при операции с плавающей точкой.\nat "},
      {{"--F", "0", "--json", "--lang", "ru"}, kExitFault, "\"fault\": \"zero-divide\"", "Деление на ноль"},
      // The loop's refusals.
      {{"loop", "--pm", "100"}, kExitUsage, "", "sepic-cli: --pm must be between 0 and 90 degrees\n"},
      {{"loop", "--pm", "100", "--lang", "ru"},
       kExitUsage,
       "",
       "sepic-cli: --pm должно быть от 0 до 90 градусов\n"},
  };
  for (const auto& row : rows) {
    RecordingEdition edition;
    std::string line;
    for (const std::string& argument : row.arguments) line += argument + " ";
    EXPECT_EQ(RunWith(edition, row.arguments), row.status) << line;
    EXPECT_NE(edition.out.find(row.out), std::string::npos) << line << "\n" << edition.out;
    EXPECT_NE(edition.err.find(row.err), std::string::npos) << line << "\n" << edition.err;
  }
}

// Whether UTF-8 text holds a Cyrillic letter (U+0400 to U+04FF: lead bytes D0 to D3).
bool HasCyrillic(const std::string& utf8) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xD0 && byte <= 0xD3) return true;
  }
  return false;
}

// In English nothing is left untranslated: every text of every command, with every
// warning the defaults and a few odd parts give, its faults and refusals.
TEST(Console, EnglishOutputHoldsNoRussianWord) {
  const std::vector<std::vector<std::string>> lines{
      {"--stdout", "--encoding", "utf-8"},
      {"analyse", "--L1",  "1e-6",      "--Cout", "1e-6",  "--ESR",  "1",
       "--Lsrc",  "2e-5",  "--Vin_min", "2.5",    "--RL1", "0",      "--RL2",
       "0",       "--Rsw", "0",         "--Rcp",  "0",     "--Iout", "0.2"},
      {"analyse", "--Vin_min", "2"},  // no solution: the fault's text
      {"analyse", "--Qg", "2e-8", "--Vdrive", "10", "--coupled", "0.9", "--core-L1",
       "1,1.5,2.5,10,1e-5,1e-6"},
      {"analyse", "--json", "--L1", "1e-6", "--Iout", "0.1"},
      {"loop"},
      {"loop", "--mode", "current", "--rsense", "0.01", "--fc", "2e4", "--pm", "89"},
      {"loop", "--json", "--fc", "5e4", "--type", "2"},
      {"--F", "0", "--stdout"},
      {"--Vout", "-5", "--stdout"},
      {"loop", "--vref", "30"},
      {"loop", "--load", "0.01"},
      {"analyse", "--L1", "abc"},
      {"--decimal-separator", "5"},
  };
  for (std::vector<std::string> arguments : lines) {
    arguments.insert(arguments.end(), {"--lang", "en"});
    RecordingEdition edition;
    RunWith(edition, arguments);
    EXPECT_FALSE(HasCyrillic(edition.out)) << arguments[0] << "\n" << edition.out;
    EXPECT_FALSE(HasCyrillic(edition.err)) << arguments[0] << "\n" << edition.err;
    EXPECT_FALSE(edition.out.empty() && edition.err.empty()) << arguments[0];
  }
}

// The note on a refused locale separator and the notice after the report, in each language.
TEST(Console, TheLocaleNoteAndTheNoticeFollowTheLanguage) {
  const struct {
    const char* language;  // nullptr: no --lang
    const char* note;
    const char* notice;
  } rows[] = {
      {nullptr,
       "sepic-cli: the locale's decimal separator can't be the exponent letter E; the report uses \".\"\n",
       "Сформирован файл "},
      {"en",
       "sepic-cli: the locale's decimal separator can't be the exponent letter E; the report uses \".\"\n",
       "Created file "},
      {"ru",
       "sepic-cli: десятичный разделитель локали не может быть буквой экспоненты E; в отчете взят \".\"\n",
       "Сформирован файл "},
  };
  for (const auto& row : rows) {
    ScratchDirectory scratch;
    RecordingEdition edition;
    edition.locale = u'E';
    std::vector<std::string> arguments{"--dir", scratch.path().string()};
    if (row.language) arguments.insert(arguments.end(), {"--lang", row.language});
    EXPECT_EQ(RunWith(edition, arguments), kExitSuccess);
    EXPECT_EQ(edition.err, row.note);
    EXPECT_EQ(edition.out.rfind(row.notice, 0), 0u) << edition.out;
  }
}

}  // namespace
}  // namespace sepic::cli
