#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "command/CalculateAndReport.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/os/windows/WideText.h"
#include "report/ReportWriter.h"
#include "tests/FileBytes.h"
#include "tests/ForwardingFileSystem.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

const std::string kOldReport = "old report, much longer than the new one\r\nsecond line\r\n";
const std::string kNewLine = "Vin_min = 4,5";

// Every name in the folder, sorted, each with its bytes when it is a file.
std::vector<std::string> Snapshot(const fs::path& directory) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    std::string line = windows::Narrow(fs::relative(entry.path(), directory).wstring());
    if (entry.is_regular_file()) line.append(" ").append(ReadBytes(entry.path()));
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

void SetReadOnly(const fs::path& path) {
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
}

// What must be kept makes Open fail, and nothing in the folder changes.
TEST(WindowsReportWriter, RefusesTargetsThatMustBeKept) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> setUp;
    const wchar_t* reportPath;  // relative to the scratch folder
  };
  const Case cases[] = {
      // MoveFileExW would replace it without a word; it stays.
      {"read-only report",
       [](const fs::path& d) {
         WriteBytes(d / "sepic.txt", kOldReport);
         SetReadOnly(d / "sepic.txt");
       },
       L"sepic.txt"},
      {"folder named like the report",
       [](const fs::path& d) {
         fs::create_directory(d / "sepic.txt");
         WriteBytes(d / "sepic.txt" / "inside", kOldReport);
       },
       L"sepic.txt"},
      {"missing folder", [](const fs::path&) {}, L"missing\\sepic.txt"},
      {"a file in the folder's place", [](const fs::path& d) { WriteBytes(d / "plain", kOldReport); },
       L"plain\\sepic.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    c.setUp(scratch.path());
    const std::vector<std::string> before = Snapshot(scratch.path());

    ReportWriter writer(SystemFileSystem());
    EXPECT_FALSE(writer.Open(windows::Narrow(scratch.path().wstring() + L"\\" + c.reportPath)));
    EXPECT_FALSE(writer.failureReason().empty());
    writer.Write(kNewLine + "\r\n");
    EXPECT_FALSE(writer.Close());

    EXPECT_EQ(Snapshot(scratch.path()), before);
  }
}

// A report held open by another program can't be replaced; the old one stays.
TEST(WindowsReportWriter, AReportOpenElsewhereStaysAsItWas) {
  ScratchDirectory scratch;
  const fs::path report = scratch.path() / "sepic.txt";
  WriteBytes(report, kOldReport);
  const HANDLE holder = ::CreateFileW(report.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  ReportWriter writer(SystemFileSystem());
  const bool opened = writer.Open(windows::Narrow(report.wstring()));
  if (opened) writer.Write(kNewLine + "\r\n");
  const bool closed = opened && writer.Close();
  ::CloseHandle(holder);

  EXPECT_FALSE(closed);
  EXPECT_FALSE(writer.failureReason().empty());
  EXPECT_EQ(Snapshot(scratch.path()), std::vector<std::string>{"sepic.txt " + kOldReport});
}

enum class Operation { Write, Flush, Rename };

// The real file system, failing one chosen operation the way the system would.
class FailingFileSystem final : public ForwardingFileSystem {
 public:
  explicit FailingFileSystem(Operation failing) : failing_(failing) {}

  std::string Write(Handle handle, std::string_view bytes) override {
    if (failing_ == Operation::Write) {
      target().Write(handle, bytes.substr(0, bytes.size() / 2));
      return windows::ErrorMessage(ERROR_DISK_FULL);
    }
    return target().Write(handle, bytes);
  }
  std::string Flush(Handle handle) override {
    return failing_ == Operation::Flush ? windows::ErrorMessage(ERROR_DISK_FULL) : target().Flush(handle);
  }
  std::string Rename(const std::string& from, const std::string& to) override {
    return failing_ == Operation::Rename ? windows::ErrorMessage(ERROR_ACCESS_DENIED)
                                         : target().Rename(from, to);
  }

 private:
  Operation failing_;
};

// A failure at any step after the temporary file exists: the old report is intact, the
// temporary file is gone, and the command names the path.
TEST(WindowsReportWriter, AFailedWriteFlushOrMoveKeepsTheOldReport) {
  for (const Operation failing : {Operation::Write, Operation::Flush, Operation::Rename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    ScratchDirectory scratch;
    WriteBytes(scratch.path() / "sepic.txt", kOldReport);
    FailingFileSystem fileSystem(failing);
    struct : CommandHost {
      void ShowNotice(const std::string& message) override { notices.push_back(message); }
      void RunCommandLine(const std::vector<std::string>&, const std::string&) override { ++runs; }
      std::vector<std::string> notices;
      int runs = 0;
    } host;

    const ReportOutcome outcome = CalculateAndReport(DefaultFieldTexts(), scratch.WithSeparator(), host,
                                                     fileSystem, {u'.', ReportEncoding::Cp1251});

    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(host.notices,
              std::vector<std::string>{CommandTexts(kDefaultLanguage).fileError + outcome.path});
    EXPECT_EQ(host.runs, 0);
    EXPECT_EQ(Snapshot(scratch.path()), std::vector<std::string>{"sepic.txt " + kOldReport});
  }
}

// Wide paths all the way: a folder named outside the ANSI code page, a path with
// spaces, and a hidden old report replaced by a plain new file.
TEST(WindowsReportWriter, ReplacesTheReportInAFolderOutsideTheAnsiCodePage) {
  ScratchDirectory scratch;
  const fs::path folder = scratch.path() / L"отчёт ☃ Ωμέγα";
  fs::create_directory(folder);
  WriteBytes(folder / "sepic.txt", kOldReport);
  ASSERT_TRUE(::SetFileAttributesW((folder / "sepic.txt").c_str(), FILE_ATTRIBUTE_HIDDEN));

  struct : CommandHost {
    void ShowNotice(const std::string& message) override { notice = message; }
    void RunCommandLine(const std::vector<std::string>&, const std::string&) override {}
    std::string notice;
  } host;
  const std::string directory = windows::Narrow(folder.wstring());
  const ReportOutcome outcome = CalculateAndReport(DefaultFieldTexts(), directory, host, SystemFileSystem());

  ASSERT_TRUE(outcome.written) << outcome.failureReason;
  EXPECT_EQ(outcome.path, directory + "\\sepic.txt");
  EXPECT_EQ(host.notice, CommandTexts(kDefaultLanguage).completion + outcome.path);
  EXPECT_EQ(ReadBytes(folder / "sepic.txt"), ReadBytes(fs::path(SEPIC_TEST_DATA_DIR) / "default-report.txt"));
  EXPECT_EQ(::GetFileAttributesW((folder / "sepic.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(Snapshot(folder).size(), 1u) << "no temporary file is left";
}

// An abandoned temporary of ours is removed by the next run; one with a second name (a
// hard link, which Windows has too) is kept with both its names, as on POSIX.
TEST(WindowsReportWriter, AnAbandonedTemporaryWithAnotherNameIsKept) {
  ScratchDirectory scratch;
  const std::string leftover = kNewLine + "\r\nVin_typ = 1";  // a report cut short by a kill
  const fs::path alone = scratch.path() / ".sepic.txt.sepic-tmp-Ab3dE9";
  const fs::path linked = scratch.path() / ".sepic.txt.sepic-tmp-Lnk002";
  const fs::path otherName = scratch.path() / "keep-this-name";
  for (const fs::path& path : {alone, linked}) WriteBytes(path, leftover);
  fs::create_hard_link(linked, otherName);
  const auto old =
      fs::file_time_type::clock::now() - ReportWriter::kAbandonedTemporaryAge - std::chrono::minutes(1);
  for (const fs::path& path : {alone, linked}) fs::last_write_time(path, old);

  ReportWriter writer(SystemFileSystem());
  ASSERT_TRUE(writer.Open(windows::Narrow((scratch.path() / "sepic.txt").wstring())));
  writer.Write(kNewLine + "\r\n");
  ASSERT_TRUE(writer.Close());
  EXPECT_FALSE(fs::exists(alone));
  EXPECT_EQ(ReadBytes(linked), leftover);
  EXPECT_EQ(ReadBytes(otherName), leftover);
}

}  // namespace
}  // namespace sepic
