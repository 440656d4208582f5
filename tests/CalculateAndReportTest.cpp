#include "command/CalculateAndReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/numeric/FloatingPointFault.h"
#include "platform/os/AbsolutePath.h"
#include "platform/os/ExecutableDirectory.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/text/Cp1251.h"
#include "tests/CurrentDirectoryGuard.h"
#include "tests/ExpectFault.h"
#include "tests/FileBytes.h"
#include "tests/ForwardingFileSystem.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

// Records what the command shows and starts; at each notice it also records the
// report's bytes at that moment, to show the file is complete before the user hears.
class RecordingHost : public CommandHost {
 public:
  explicit RecordingHost(fs::path report = {}) : report_(std::move(report)) {}

  void ShowNotice(const std::string& message) override {
    events.push_back("notice:" + message);
    if (!report_.empty()) reportAtNotice = ReadBytes(report_);
  }
  void RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) override {
    std::string event = "run:";
    for (const std::string& arg : argv) event += "[" + arg + "]";
    events.push_back(event + " in " + workingDirectory);
  }

  std::vector<std::string> events;
  std::string reportAtNotice;

 private:
  fs::path report_;
};

// Refuses to inspect any path, recording the one it was asked about, and to create
// anything (so no run can ever reach the real root folder).
class RefusingFileSystem : public ForwardingFileSystem {
 public:
  std::string Inspect(const std::string& path, Entry&) override {
    inspected = path;
    return "Input/output error";
  }
  std::string CreateTemporary(const std::string&, std::string&, Handle&) override { return "refused"; }

  std::string inspected;
};

class CalculateAndReportTest : public testing::Test {
 protected:
  fs::path Report() const { return dir_.path() / "sepic.txt"; }
  std::string ReportPath() const { return Report().string(); }
  std::string Golden() const { return ReadBytes(fs::path(SEPIC_TEST_DATA_DIR) / "default-report.txt"); }

  ScratchDirectory dir_;
};

TEST_F(CalculateAndReportTest, DefaultsWriteTheReportThenNotifyThenStartTheViewer) {
  RecordingHost host(Report());
  const ReportOutcome outcome =
      CalculateAndReport(DefaultFieldTexts(), dir_.WithSeparator(), host, SystemFileSystem());

  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.path, ReportPath());
  EXPECT_EQ(ReadBytes(Report()), Golden());
  EXPECT_EQ(host.reportAtNotice, Golden()) << "the report is complete before the notice";
  ASSERT_EQ(host.events.size(), 2u);
  EXPECT_EQ(host.events[0], "notice:Сформирован файл " + ReportPath());
  EXPECT_EQ(host.events[1],
            std::string("run:[") + kTextViewerProgram + "][" + ReportPath() + "] in " + dir_.WithSeparator());
}

TEST_F(CalculateAndReportTest, AppendsTheSeparatorToADirectoryWithoutOne) {
  RecordingHost host;
  const ReportOutcome outcome =
      CalculateAndReport(DefaultFieldTexts(), dir_.path().string(), host, SystemFileSystem());
  EXPECT_EQ(outcome.path, ReportPath());
  EXPECT_TRUE(fs::is_regular_file(Report()));
}

TEST_F(CalculateAndReportTest, AnEmptyDirectoryIsTheRoot) {
  RecordingHost host;
  RefusingFileSystem refusing;
  const ReportOutcome outcome =
      CalculateAndReport(DefaultFieldTexts(), "", host, refusing, {u'.', ReportEncoding::Cp1251});
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(refusing.inspected, std::string(1, kDirectorySeparator) + "sepic.txt");
  // "/" on POSIX; on Windows the current drive's root.
  const std::string root = AbsolutePath(std::string(1, kDirectorySeparator)) + "sepic.txt";
  EXPECT_EQ(host.events, std::vector<std::string>{"notice:Ошибка открытия файла " + root});
}

TEST_F(CalculateAndReportTest, AFaultLeavesTheEarlierReportUntouched) {
  struct Row {
    const char* what;
    std::size_t field;
    const char* text;
    FaultKind kind;
    const char* at;
  } rows[] = {
      {"empty Vin_min", 0, "", FaultKind::ZeroDivide, "Ai_min"},
      {"Vout Vd RL2 zero", 3, "0", FaultKind::Invalid, "IL2sat"},
      // Computes, but the coupling capacitance overflows when scaled to microfarads.
      {"denormal Gcp", 11, "1e-309", FaultKind::Overflow, "Cp"},
      // Computes to the end, but the losses leave the duty above 1.
      {"negative Vout", 3, "-5", FaultKind::Infeasible, "Al_min"},
  };
  for (const Row& row : rows) {
    WriteBytes(Report(), "earlier report\r\n");
    fs::permissions(Report(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const auto before = fs::last_write_time(Report());
    FieldTexts texts = DefaultFieldTexts();
    texts[row.field] = row.text;
    if (row.kind == FaultKind::Invalid) texts[10] = texts[7] = "0";
    RecordingHost host;
    EXPECT_FAULT_AT(CalculateAndReport(texts, dir_.WithSeparator(), host, SystemFileSystem()), row.kind,
                    row.at)
        << row.what;
    EXPECT_TRUE(host.events.empty()) << row.what;
    EXPECT_EQ(ReadBytes(Report()), "earlier report\r\n") << row.what;
    EXPECT_EQ(fs::last_write_time(Report()), before) << row.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1) << row.what;
  }
}

TEST_F(CalculateAndReportTest, AReportThatCannotBeWrittenIsNamedAndNothingElseHappens) {
  struct Row {
    const char* what;
    void (*prepare)(const fs::path& report);
  } rows[] = {
      {"read-only report",
       [](const fs::path& report) {
         WriteBytes(report, "earlier report\r\n");
         fs::permissions(report, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       }},
      {"directory named like the report", [](const fs::path& report) { fs::create_directory(report); }},
  };
  for (const Row& row : rows) {
    ScratchDirectory dir;
    const fs::path report = dir.path() / "sepic.txt";
    row.prepare(report);
    RecordingHost host;
    const ReportOutcome outcome =
        CalculateAndReport(DefaultFieldTexts(), dir.WithSeparator(), host, SystemFileSystem());
    EXPECT_FALSE(outcome.written) << row.what;
    EXPECT_FALSE(outcome.failureReason.empty()) << row.what;
    EXPECT_EQ(host.events, std::vector<std::string>{"notice:Ошибка открытия файла " + report.string()})
        << row.what;
    if (fs::is_regular_file(report)) {
      EXPECT_EQ(ReadBytes(report), "earlier report\r\n") << row.what;
    } else {
      EXPECT_TRUE(fs::is_directory(report) && fs::is_empty(report)) << row.what;
    }
  }
}

TEST_F(CalculateAndReportTest, ASecondRunReplacesTheFirstReportCompletely) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system as WebAssembly reaches it makes no hard links";
#endif
  RecordingHost host;
  FieldTexts texts = DefaultFieldTexts();
  texts[0] = "11.99999";  // a longer first report
  CalculateAndReport(texts, dir_.WithSeparator(), host, SystemFileSystem());
  const std::string first = ReadBytes(Report());
  // A second name for the first report's file: it keeps the first bytes only if the
  // second run made a new file rather than overwriting this one in place.
  fs::create_hard_link(Report(), dir_.path() / "first.txt");

  CalculateAndReport(DefaultFieldTexts(), dir_.WithSeparator(), host, SystemFileSystem());

  EXPECT_EQ(ReadBytes(Report()), Golden());
  EXPECT_EQ(ReadBytes(dir_.path() / "first.txt"), first) << "created anew, not overwritten in place";
  EXPECT_EQ(std::count_if(host.events.begin(), host.events.end(),
                          [](const std::string& e) { return e.rfind("run:", 0) == 0; }),
            2);
}

// A relative directory is written as given but named absolutely, in the messages and
// to the viewer: no "..", and nothing a viewer could take for an option or a URL.
TEST_F(CalculateAndReportTest, ARelativeDirectoryIsNamedAbsolutely) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX names (\"http:\" is none on Windows); WindowsAbsolutePath covers Windows";
#endif
  const std::string root = fs::canonical(dir_.path()).string();
  fs::create_directories(dir_.path() / "a" / "b" / "-x");
  fs::create_directories(dir_.path() / "a" / "b" / "http:");
  struct Row {
    const char* directory;
    std::string path;
  } rows[] = {
      {"..", root + "/a/sepic.txt"},
      {"-x", root + "/a/b/-x/sepic.txt"},
      {"http:", root + "/a/b/http:/sepic.txt"},
      {"./-x//./", root + "/a/b/-x/sepic.txt"},
      {".", root + "/a/b/sepic.txt"},
  };
  const CurrentDirectoryGuard inside(dir_.path() / "a" / "b");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.directory);
    RecordingHost host(row.path);
    const ReportOutcome outcome =
        CalculateAndReport(DefaultFieldTexts(), row.directory, host, SystemFileSystem());
    EXPECT_EQ(outcome.path, row.path);
    EXPECT_EQ(host.reportAtNotice, Golden());
    ASSERT_EQ(host.events.size(), 2u);
    EXPECT_EQ(host.events[0], "notice:Сформирован файл " + row.path);
    EXPECT_EQ(host.events[1].rfind("run:[xdg-open][" + row.path + "] in ", 0), 0u) << host.events[1];
  }
}

// A report deeper than the system opens by one path (written from a working directory
// that deep) reaches the viewer by its name in the viewer's working directory; the user
// still reads the whole path. Up to the limit, the absolute path.
TEST_F(CalculateAndReportTest, APathTooLongToOpenReachesTheViewerByItsName) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows opens a path of any length in the \\?\\ form";
#endif
  // Names the scratch folder by a made-up absolute path of a chosen length.
  class LongNames : public ForwardingFileSystem {
   public:
    explicit LongNames(std::string name) : ForwardingFileSystem(SystemFileSystem()), name_(std::move(name)) {}
    std::string AbsolutePath(const std::string&) override { return name_; }

   private:
    std::string name_;
  };
  const std::size_t reportName = std::string("/sepic.txt").size();
  const struct {
    const char* why;
    std::size_t pathLength;
    bool whole;
  } rows[] = {
      {"the longest path the system opens", kLongestWholePath, true},
      {"one byte longer", kLongestWholePath + 1, false},
      {"far longer", 3 * kLongestWholePath, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const std::string folder = "/" + std::string(row.pathLength - reportName - 1, 'a');
    LongNames fileSystem(folder);
    RecordingHost host;
    const ReportOutcome outcome =
        CalculateAndReport(DefaultFieldTexts(), dir_.WithSeparator(), host, fileSystem);
    ASSERT_TRUE(outcome.written);
    ASSERT_EQ(outcome.path.size(), row.pathLength);
    ASSERT_EQ(host.events.size(), 2u);
    EXPECT_EQ(host.events[0], "notice:Сформирован файл " + outcome.path);
    const std::string viewerPath = row.whole ? outcome.path : "./sepic.txt";
    EXPECT_EQ(host.events[1], "run:[xdg-open][" + viewerPath + "] in " + dir_.WithSeparator());
  }
}

TEST_F(CalculateAndReportTest, Utf8EncodingChangesOnlyTheLetters) {
  RecordingHost host;
  CalculateAndReport(DefaultFieldTexts(), dir_.WithSeparator(), host, SystemFileSystem(),
                     {u'.', ReportEncoding::Utf8});
  const std::string report = ReadBytes(Report());
  EXPECT_EQ(report.rfind("Параметры SEPIC\r\n\r\nFreq=250000 Гц\r\n", 0), 0u);
  EXPECT_NE(report.find("Cout   >3183 мкФ\r\n"), std::string::npos);
}

// Windows-1251 has no byte for some separators: the UTF-8 report keeps them, the
// Windows-1251 one shows "?" as the system's conversion does; those it has (",",
// "·") are the same bytes whichever way the report is made.
TEST_F(CalculateAndReportTest, AnySeparatorSurvivesInAUtf8Report) {
  struct Row {
    char16_t separator;
    const char* utf8Line;
    const char* cp1251Line;
  } rows[] = {
      {u',', "Vin_typ=12,5 ", "Vin_typ=12,5 "},
      {u'\u00B7', "Vin_typ=12\u00B75 ",
       "Vin_typ=12\xB7"
       "5 "},
      {u'\u066B', "Vin_typ=12\u066B5 ", "Vin_typ=12?5 "},
      {u'\u2396', "Vin_typ=12\u23965 ", "Vin_typ=12?5 "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<unsigned>(row.separator));
    const FieldTexts texts = DefaultFieldTexts();
    EXPECT_NE(ReportBytes(texts, row.separator, ReportEncoding::Utf8, Language::Russian).find(row.utf8Line),
              std::string::npos);
    EXPECT_NE(
        ReportBytes(texts, row.separator, ReportEncoding::Cp1251, Language::Russian).find(row.cp1251Line),
        std::string::npos);
  }
  EXPECT_EQ(ReportBytes(DefaultFieldTexts(), u'.', ReportEncoding::Cp1251, Language::Russian), Golden());
}

// A press gives what every edition shows: the file's bytes, the same report in UTF-8
// (the file's bytes re-encoded, not a second composition), the notice, and the fields
// as read whatever happens after them.
TEST(PressReportTest, GivesTheFieldsBothEncodingsAndTheNotice) {
  const std::string golden = ReadBytes(fs::path(SEPIC_TEST_DATA_DIR) / "default-report.txt");
  const std::string goldenEnglish = ReadBytes(fs::path(SEPIC_TEST_DATA_DIR) / "default-report-en.txt");
  struct Row {
    Language language;
    const std::string& fileBytes;
    const char* notice;
  } rows[] = {
      {Language::Russian, golden, "Сформирован файл sepic.txt"},
      {Language::English, goldenEnglish, "Created file sepic.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(LanguageCode(row.language));
    const PressedReport press = PressReport(DefaultFieldTexts(), u'.', row.language);
    EXPECT_FALSE(press.fault);
    EXPECT_EQ(press.fileBytes, row.fileBytes);
    EXPECT_EQ(press.utf8, Cp1251ToUtf8(row.fileBytes));
    EXPECT_EQ(press.notice, row.notice);
    EXPECT_EQ(press.inputs.Vin_typ, 12.5);
    EXPECT_EQ(press.utf8, ReportBytes(DefaultFieldTexts(), u'.', ReportEncoding::Utf8, row.language));
  }
}

TEST(PressReportTest, ARefusedSeparatorOrAFaultLeavesTheFieldsAlone) {
  FieldTexts faulting = DefaultFieldTexts();
  faulting[0] = "";  // Vin_min: the ideal ratio divides by it
  struct Row {
    const char* what;
    const FieldTexts& texts;
    std::optional<char16_t> separator;
    bool faults;
  } rows[] = {
      {"a refused separator computes nothing", DefaultFieldTexts(), std::nullopt, false},
      {"a fault leaves no report and no notice", faulting, u',', true},
      {"a refused separator is not even computed into a fault", faulting, std::nullopt, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const PressedReport press = PressReport(row.texts, row.separator, Language::English);
    EXPECT_EQ(press.inputs.Vout, 25);
    EXPECT_EQ(press.inputs.Vin_min, row.texts[0].empty() ? 0 : 12);
    EXPECT_TRUE(press.fileBytes.empty() && press.utf8.empty() && press.notice.empty());
    ASSERT_EQ(press.fault.has_value(), row.faults);
    if (row.faults) {
      EXPECT_EQ(press.fault->kind(), FaultKind::ZeroDivide);
      EXPECT_EQ(press.fault->quantity(), "Ai_min");
    }
  }
}

}  // namespace
}  // namespace sepic
