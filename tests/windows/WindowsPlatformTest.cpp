#include <windows.h>

#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/AbsolutePath.h"
#include "platform/os/Console.h"
#include "platform/os/DocumentsDirectory.h"
#include "platform/os/ExecutableDirectory.h"
#include "platform/os/LocaleNumeric.h"
#include "platform/os/ProcessLauncher.h"
#include "platform/os/WritableDirectory.h"
#include "platform/os/windows/CommandLineQuoting.h"
#include "platform/os/windows/WideText.h"
#include "tests/CurrentDirectoryGuard.h"
#include "tests/FileBytes.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

constexpr char kOwnFileName[] = "WindowsPlatformTest.exe";

constexpr DWORD kNotStarted = ~DWORD{0};

// Runs a program with this command line and waits for its exit status; kNotStarted
// (with the reason in GetLastError) when it could not be started.
DWORD RunAndWait(const std::wstring& program, std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return kNotStarted;
  }
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return status;
}

bool AppearsWithin(const fs::path& path) {
  constexpr int kPolls = 2000;
  for (int poll = 0; poll < kPolls; ++poll) {
    if (fs::exists(path)) return true;
    ::Sleep(5);
  }
  return false;
}

TEST(WindowsExecutableDirectory, NamesTheRunningBinary) {
  const std::string directory = ExecutableDirectory();
  ASSERT_GE(directory.size(), 3u);
  EXPECT_EQ(directory.substr(1, 2), ":\\") << directory;
  EXPECT_EQ(directory.back(), '\\');
  EXPECT_EQ(ExecutableFileName(), kOwnFileName);
  EXPECT_TRUE(fs::exists(windows::Widen(directory + ExecutableFileName())));
}

// Far beyond the 260 units of MAX_PATH, with spaces and Cyrillic: a copy of this
// program placed there must still find itself whole.
TEST(WindowsExecutableDirectory, LongPathOutsideTheAnsiCodePageIsReadWhole) {
  ScratchDirectory scratch;
  std::wstring directory = scratch.path().wstring();
  for (int level = 0; level < 8; ++level) {
    directory += L"\\папка с пробелами и длинным именем " + std::to_wstring(level);
  }
  ASSERT_GT(directory.size(), 300u);
  fs::create_directories(directory);
  // The long-path prefix: without it CreateProcessW takes no path beyond MAX_PATH.
  const std::wstring copy = directory + L"\\" + windows::Widen(kOwnFileName);
  ASSERT_TRUE(::CopyFileW(windows::Widen(ExecutableDirectory() + kOwnFileName).c_str(), copy.c_str(), FALSE));

  const std::wstring commandLine =
      windows::JoinCommandLine({copy, L"--gtest_filter=WindowsExecutableDirectory.NamesTheRunningBinary"});
  const DWORD status = RunAndWait(copy, commandLine);
  // Windows starts a program beyond MAX_PATH only where long paths are enabled; wine
  // refuses the name.
  if (status == kNotStarted && ::GetLastError() == ERROR_INVALID_NAME) {
    GTEST_SKIP() << "this system starts no program from a path beyond MAX_PATH";
  }
  EXPECT_EQ(status, 0u);
}

TEST(WindowsLocaleNumeric, ReadsTheUsersDecimalSymbolWhenItIsOneCharacter) {
  wchar_t symbol[8] = {};
  ASSERT_GT(::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8), 0);
  const std::wstring decimal = symbol;
  EXPECT_EQ(UserLocaleDecimalSeparator(), decimal.size() == 1 ? static_cast<char16_t>(decimal[0]) : u'.');
}

// Quoting, then splitting as every C runtime does, gives each argument back whole.
TEST(WindowsCommandLine, QuotedArgumentsComeBackWhole) {
  const std::vector<std::wstring> arguments = {
      L"C:\\Program Files\\Converter\\sepic.txt",  // spaces
      L"",                                         // empty
      L"ends in a backslash\\",                    // before the closing quote
      L"\\\\server\\share\\x",                     // leading backslashes stay
      L"say \"hi\" \\\"there\\\"",                 // quotes, escaped and not
      L"tab\tand ünïcødé и кириллица",
      L"&|<>^%PATH%",  // nothing here is a shell
  };
  std::wstring commandLine = L"program.exe " + windows::JoinCommandLine(arguments);
  int count = 0;
  wchar_t** split = ::CommandLineToArgvW(commandLine.c_str(), &count);
  ASSERT_NE(split, nullptr);
  ASSERT_EQ(count, static_cast<int>(arguments.size()) + 1);
  for (std::size_t i = 0; i < arguments.size(); ++i) EXPECT_EQ(split[i + 1], arguments[i]) << i;
  ::LocalFree(split);
}

TEST(WindowsConsole, ArgumentsAreTheWideCommandLineInUtf8) {
  const std::vector<std::string> arguments = CommandLineArguments(0, nullptr);
  ASSERT_FALSE(arguments.empty());
  EXPECT_NE(arguments.front().find("WindowsPlatformTest"), std::string::npos);
  EXPECT_EQ(windows::Widen(CurrentDirectory()), fs::current_path().wstring());
}

// A bare program name comes from the system directory, even when a file of that name
// waits in the working directory (and in the caller's current one); the program starts
// in the working directory, spaces and all.
TEST(WindowsProcessLauncher, StartsTheSystemsProgramInTheWorkingDirectory) {
  ScratchDirectory scratch;
  const fs::path work = scratch.path() / "work dir";
  fs::create_directory(work);
  // Planted: if this ran, the start would fail, as it is no program at all.
  WriteBytes(work / "cmd.exe", "not a program");
  std::optional<CurrentDirectoryGuard> inWork(std::in_place, work);
  const bool started = LaunchDetached({"cmd.exe", "/c", "type nul>marker"}, windows::Narrow(work.wstring()));
  inWork.reset();
  ASSERT_TRUE(started);
  EXPECT_TRUE(AppearsWithin(work / "marker"));
}

TEST(WindowsProcessLauncher, ReportsAProgramThatCannotBeStarted) {
  ScratchDirectory scratch;
  EXPECT_FALSE(LaunchDetached({}, scratch.WithSeparator()));
  EXPECT_FALSE(LaunchDetached({"sepic-no-such-program.exe"}, scratch.WithSeparator()));
  EXPECT_FALSE(LaunchDetached({"cmd.exe", "/c", "exit"}, scratch.WithSeparator() + "gone\\"));
}

// A report folder Windows takes as no working directory (verbatim, or beyond MAX_PATH)
// doesn't keep the viewer from starting; it starts in the system folder instead.
TEST(WindowsProcessLauncher, StartsWhereTheWorkingFolderIsRefusedForItsForm) {
  ScratchDirectory scratch;
  std::wstring longFolder = scratch.path().wstring();
  while (longFolder.size() < 300) longFolder += L"\\" + std::wstring(50, L'd');
  ASSERT_TRUE(fs::create_directories(L"\\\\?\\" + longFolder));
  EXPECT_TRUE(LaunchDetached({"cmd.exe", "/c", "exit"}, "\\\\?\\" + scratch.WithSeparator()));
  EXPECT_TRUE(LaunchDetached({"cmd.exe", "/c", "exit"}, windows::Narrow(longFolder) + "\\"));
}

TEST(WindowsReportFolder, WritableDirectoryIsTriedWithAFileThatGoes) {
  ScratchDirectory scratch;
  EXPECT_TRUE(IsWritableDirectory(scratch.WithSeparator()));
  EXPECT_TRUE(IsWritableDirectory(scratch.path().string()));
  EXPECT_TRUE(fs::is_empty(scratch.path())) << "the probe file is gone";
  EXPECT_FALSE(IsWritableDirectory(scratch.WithSeparator() + "missing\\"));
  WriteBytes(scratch.path() / "plain", "x");
  EXPECT_FALSE(IsWritableDirectory((scratch.path() / "plain").string()));
  EXPECT_FALSE(IsWritableDirectory(""));
}

TEST(WindowsReportFolder, DocumentsIsTheShellsFolder) {
  const FolderLookup documents = DocumentsDirectory();
  ASSERT_TRUE(documents.failureReason.empty()) << documents.failureReason;
  EXPECT_TRUE(fs::is_directory(windows::Widen(documents.directory))) << documents.directory;
  EXPECT_GT(documents.directory.size(), 3u) << "never a drive's root";
}

TEST(WindowsAbsolutePath, ResolvesRelativeNamesFromTheCurrentDirectory) {
  ScratchDirectory scratch;
  fs::create_directories(scratch.path() / "a" / "b");
  const CurrentDirectoryGuard inside(scratch.path() / "a" / "b");
  const std::string base = windows::Narrow(scratch.path().wstring());
  EXPECT_EQ(AbsolutePath(".."), base + "\\a");
  EXPECT_EQ(AbsolutePath("-x/"), base + "\\a\\b\\-x");
  EXPECT_EQ(AbsolutePath("..\\..\\.\\a\\"), base + "\\a");
  EXPECT_EQ(AbsolutePath(base + "/a/./b/.."), base + "\\a");
}

// A verbatim path names exactly what Windows opens: "abc." is a folder of its own, not
// "abc". A folder beyond MAX_PATH comes back in that form, which any program can open.
TEST(WindowsAbsolutePath, VerbatimAndLongFoldersNameTheFolderOpened) {
  EXPECT_EQ(AbsolutePath("\\\\?\\Z:\\some\\abc.\\"), "\\\\?\\Z:\\some\\abc.");
  EXPECT_EQ(AbsolutePath("\\\\?\\Z:\\x \\..\\y"), "\\\\?\\Z:\\x \\..\\y");
  EXPECT_EQ(AbsolutePath("\\\\?\\Z:\\"), "\\\\?\\Z:\\");
  const std::string longFolder = "C:\\" + std::string(300, 'd');
  EXPECT_EQ(AbsolutePath(longFolder + "\\"), "\\\\?\\" + longFolder);
  const std::string longShare = "\\\\server\\share\\" + std::string(300, 'd');
  EXPECT_EQ(AbsolutePath(longShare), "\\\\?\\UNC\\server\\share\\" + std::string(300, 'd'));
  EXPECT_EQ(AbsolutePath("C:\\short"), "C:\\short");
}

// The folders Windows and installed programs own are never a report's place.
TEST(WindowsReportFolder, SystemFoldersAreKnown) {
  wchar_t windowsFolder[MAX_PATH] = {};
  ASSERT_GT(::GetWindowsDirectoryW(windowsFolder, MAX_PATH), 0u);
  const std::string system = windows::Narrow(windowsFolder);
  EXPECT_TRUE(IsSystemDirectory(system));
  EXPECT_TRUE(IsSystemDirectory(system + "\\system32\\"));
  const char* programFiles = std::getenv("ProgramFiles");
  ASSERT_NE(programFiles, nullptr);
  EXPECT_TRUE(IsSystemDirectory(std::string(programFiles) + "\\Converter\\"));
  ScratchDirectory scratch;
  EXPECT_FALSE(IsSystemDirectory(scratch.WithSeparator()));
  EXPECT_FALSE(IsSystemDirectory(system + "x"));  // a sibling that merely begins alike
}

}  // namespace
}  // namespace sepic
