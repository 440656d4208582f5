#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/os/SystemFileSystem.h"
#include "report/ReportWriter.h"
#include "tests/CurrentDirectoryGuard.h"
#include "tests/FileBytes.h"
#include "tests/ForwardingFileSystem.h"
#include "tests/ScratchDirectory.h"

namespace sepic {
namespace {

namespace fs = std::filesystem;

const std::string kOldReport = "old report, much longer than the new one\r\nsecond line\r\n";
const std::string kNewLine = "Vin_min = 4,5";
const std::string kNewReport = kNewLine + "\r\n";
constexpr uid_t kNobody = 65534;  // Debian's "nobody" and "nogroup"

// A line as the report is made of them: its bytes, then CR LF, in two writes.
void WriteLine(ReportWriter& writer, std::string_view bytes) {
  writer.Write(bytes);
  writer.Write("\r\n");
}
void WriteBlankLine(ReportWriter& writer) {
  writer.Write("\r\n");
}

void WriteBytes(const fs::path& path, const std::string& bytes, mode_t mode) {
  sepic::WriteBytes(path, bytes);
  ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

struct stat LinkStatus(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

std::vector<std::string> Names(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Everything below `directory`: each entry's path, type, mode and (for files) bytes.
std::vector<std::string> Snapshot(const fs::path& directory) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    const struct stat status = LinkStatus(entry.path());
    std::string line = fs::relative(entry.path(), directory).string();
    for (const std::string& field : {std::to_string(status.st_mode), std::to_string(status.st_ino)}) {
      line.append(" ").append(field);
    }
    if (S_ISREG(status.st_mode)) line.append(" ").append(ReadBytes(entry.path()));
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::size_t OpenDescriptorCount() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// Sets the process umask for one test and puts the old one back.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

class ReportWriterTest : public ::testing::Test {
 protected:
  fs::path ReportPath() const { return scratch_.path() / "sepic.txt"; }

  ScratchDirectory scratch_;
  ScopedUmask umask_{022};
};

TEST_F(ReportWriterTest, NewReportHoldsExactlyTheWrittenBytes) {
  ReportWriter writer(SystemFileSystem());
  ASSERT_TRUE(writer.Open(ReportPath()));
  WriteLine(writer, kNewLine);
  WriteBlankLine(writer);
  WriteLine(writer, "");
  WriteLine(writer, "\xD0\xE0\xF1\xF7\xE5\xF2");  // Windows-1251 letters pass unchanged
  WriteLine(writer, std::string_view("a\0b", 3));
  writer.Write("no line end");
  ASSERT_TRUE(writer.Close()) << writer.failureReason();

  EXPECT_EQ(ReadBytes(ReportPath()), "Vin_min = 4,5\r\n\r\n\r\n\xD0\xE0\xF1\xF7\xE5\xF2\r\n" +
                                         std::string("a\0b", 3) + "\r\nno line end");
  EXPECT_EQ(Names(scratch_.path()), std::vector<std::string>{"sepic.txt"});
  EXPECT_EQ(writer.failureReason(), "");
}

// A first report's mode comes from 0644 and the umask; a later one keeps the old
// report's permission bits whatever the umask, so a private report stays private.
// Shorter content leaves no tail of the old one.
TEST_F(ReportWriterTest, ReplacesAnyOldReportByAFreshFileWithItsPermissions) {
  struct Case {
    bool oldReport;
    mode_t oldMode;
    mode_t mask;
    mode_t expectedMode;
  };
  const Case cases[] = {
      {false, 0, 022, 0644},   {false, 0, 077, 0600},   {true, 0600, 022, 0600},
      {true, 0755, 022, 0755}, {true, 0644, 027, 0644}, {true, 0666, 022, 0666},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "old mode " << std::oct << c.oldMode << " umask " << c.mask);
    fs::remove(ReportPath());
    ino_t oldInode = 0;
    if (c.oldReport) {
      WriteBytes(ReportPath(), kOldReport, c.oldMode);
      oldInode = LinkStatus(ReportPath()).st_ino;
    }
    ScopedUmask mask(c.mask);

    ReportWriter writer(SystemFileSystem());
    ASSERT_TRUE(writer.Open(ReportPath())) << writer.failureReason();
    WriteLine(writer, kNewLine);
    ASSERT_TRUE(writer.Close()) << writer.failureReason();

    const struct stat status = LinkStatus(ReportPath());
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, c.expectedMode);
    if (c.oldReport) {
      EXPECT_NE(status.st_ino, oldInode);
    }
    EXPECT_EQ(ReadBytes(ReportPath()), kNewReport);
    EXPECT_EQ(Names(scratch_.path()), std::vector<std::string>{"sepic.txt"});
  }
}

// Until Close the old report is whole; the new one grows in a hidden file beside it.
TEST_F(ReportWriterTest, OldReportStaysWholeWhileTheNewOneIsWritten) {
  WriteBytes(ReportPath(), kOldReport, 0644);
  ReportWriter writer(SystemFileSystem());
  ASSERT_TRUE(writer.Open(ReportPath()));
  WriteLine(writer, kNewLine);

  EXPECT_EQ(ReadBytes(ReportPath()), kOldReport);
  const std::vector<std::string> names = Names(scratch_.path());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].rfind(".sepic.txt.sepic-tmp-", 0), 0u) << names[0];
  EXPECT_EQ(ReadBytes(scratch_.path() / names[0]), kNewReport);

  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadBytes(ReportPath()), kNewReport);
  EXPECT_EQ(Names(scratch_.path()), std::vector<std::string>{"sepic.txt"});
}

TEST_F(ReportWriterTest, RelativePathWritesIntoTheWorkingDirectory) {
  ReportWriter writer(SystemFileSystem());
  bool opened = false;
  bool closed = false;
  {
    const CurrentDirectoryGuard inScratch(scratch_.path());
    opened = writer.Open("sepic.txt");
    WriteLine(writer, kNewLine);
    closed = writer.Close();
  }

  EXPECT_TRUE(opened) << writer.failureReason();
  EXPECT_TRUE(closed) << writer.failureReason();
  EXPECT_EQ(ReadBytes(ReportPath()), kNewReport);
}

// Whatever stands at the report's path or above it that must not be replaced makes
// Open fail with the system's reason, and nothing in the directory changes.
TEST_F(ReportWriterTest, RefusesTargetsThatMustBeKept) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> setUp;
    const char* reportPath;  // relative to the scratch directory
    int expectedError;
  };
  const Case cases[] = {
      {"read-only report", [](const fs::path& d) { WriteBytes(d / "sepic.txt", kOldReport, 0444); },
       "sepic.txt", EACCES},
      {"directory named like the report",
       [](const fs::path& d) {
         fs::create_directory(d / "sepic.txt");
         WriteBytes(d / "sepic.txt" / "inside", kOldReport, 0644);
       },
       "sepic.txt", EISDIR},
      {"missing directory", [](const fs::path&) {}, "missing/sepic.txt", ENOENT},
      {"a file in the directory's place",
       [](const fs::path& d) { WriteBytes(d / "plain", kOldReport, 0644); }, "plain/sepic.txt", ENOTDIR},
      {"directory without write permission",
       [](const fs::path& d) {
         fs::create_directory(d / "locked");
         ::chmod((d / "locked").c_str(), 0555);
       },
       "locked/sepic.txt", EACCES},
      {"writable report in a directory without write permission",
       [](const fs::path& d) {
         fs::create_directory(d / "locked");
         WriteBytes(d / "locked" / "sepic.txt", kOldReport, 0644);
         ::chmod((d / "locked").c_str(), 0555);
       },
       "locked/sepic.txt", EACCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    c.setUp(scratch.path());
    const std::vector<std::string> before = Snapshot(scratch.path());

    ReportWriter writer(SystemFileSystem());
    EXPECT_FALSE(writer.Open(scratch.path() / c.reportPath));
    EXPECT_EQ(writer.failureReason(), std::strerror(c.expectedError));
    WriteLine(writer, kNewLine);
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(writer.failureReason(), std::strerror(c.expectedError));

    EXPECT_EQ(Snapshot(scratch.path()), before);
  }
}

// rename() replaces the link itself; the file it points to (or would create) is
// never written.
TEST_F(ReportWriterTest, SymbolicLinkIsReplacedNotFollowed) {
  for (const bool dangling : {false, true}) {
    SCOPED_TRACE(dangling ? "dangling link" : "link to a file");
    ScratchDirectory scratch;
    const fs::path target = scratch.path() / "other.txt";
    if (!dangling) WriteBytes(target, kOldReport, 0644);
    fs::create_symlink(target, scratch.path() / "sepic.txt");

    ReportWriter writer(SystemFileSystem());
    ASSERT_TRUE(writer.Open(scratch.path() / "sepic.txt")) << writer.failureReason();
    WriteLine(writer, kNewLine);
    ASSERT_TRUE(writer.Close()) << writer.failureReason();

    EXPECT_TRUE(S_ISREG(LinkStatus(scratch.path() / "sepic.txt").st_mode));
    EXPECT_EQ(ReadBytes(scratch.path() / "sepic.txt"), kNewReport);
    if (dangling) {
      EXPECT_FALSE(fs::exists(target));
    } else {
      EXPECT_EQ(ReadBytes(target), kOldReport);
    }
  }
}

enum class Operation {
  CreateTemporary,
  SetPermissions,
  Write,
  Flush,
  Close,
  Rename,
  Remove,
  SyncDirectory,
  ListTemporaries
};

// The real file system, recording each call and failing one chosen call the way the
// system would: a failing write has written part of its bytes, a failing close has
// still released the descriptor, a failing rename has changed nothing.
class FailingFileSystem final : public ForwardingFileSystem {
 public:
  FailingFileSystem(Operation failing, int failingCall) : failing_(failing), failingCall_(failingCall) {}

  static std::string Injected() { return std::strerror(ENOSPC); }

  std::vector<Operation> calls;
  std::string removedPath;
  std::string temporaryPath;

  std::string CreateTemporary(const std::string& path, std::string& temporary, Handle& handle) override {
    if (Fails(Operation::CreateTemporary)) return Injected();
    std::string reason = target().CreateTemporary(path, temporary, handle);
    temporaryPath = temporary;
    return reason;
  }
  std::string SetPermissions(Handle handle, unsigned permissions) override {
    if (Fails(Operation::SetPermissions)) return Injected();
    return target().SetPermissions(handle, permissions);
  }
  std::string Write(Handle handle, std::string_view bytes) override {
    if (Fails(Operation::Write)) {
      target().Write(handle, bytes.substr(0, bytes.size() / 2));
      return Injected();
    }
    return target().Write(handle, bytes);
  }
  std::string Flush(Handle handle) override {
    if (Fails(Operation::Flush)) return Injected();
    return target().Flush(handle);
  }
  std::string Close(Handle handle) override {
    std::string reason = target().Close(handle);
    if (Fails(Operation::Close)) return Injected();
    return reason;
  }
  std::string Rename(const std::string& from, const std::string& to) override {
    if (Fails(Operation::Rename)) return Injected();
    return target().Rename(from, to);
  }
  std::string Remove(const std::string& path) override {
    Fails(Operation::Remove);
    removedPath = path;
    return target().Remove(path);
  }
  std::string SyncDirectory(const std::string& directory) override {
    if (Fails(Operation::SyncDirectory)) return Injected();
    return target().SyncDirectory(directory);
  }
  std::vector<Temporary> ListTemporaries(const std::string& path, std::size_t leadingByteCount) override {
    Fails(Operation::ListTemporaries);
    return target().ListTemporaries(path, leadingByteCount);
  }
  int Count(Operation operation) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), operation));
  }

 private:
  bool Fails(Operation operation) {
    calls.push_back(operation);
    return operation == failing_ && Count(operation) == failingCall_;
  }

  Operation failing_;
  int failingCall_;
};

void WriteSomeLines(ReportWriter& writer) {
  for (int line = 0; line < 4; ++line) WriteLine(writer, kNewLine);  // 8 writes
  WriteBlankLine(writer);                                            // the 9th
}

TEST_F(ReportWriterTest, SuccessfulReportCallsTheFileSystemInOrder) {
  FailingFileSystem fileSystem(Operation::Remove, 0);
  ReportWriter writer(fileSystem);
  ASSERT_TRUE(writer.Open(ReportPath()));
  WriteSomeLines(writer);
  ASSERT_TRUE(writer.Close());

  std::vector<Operation> expected{Operation::CreateTemporary};
  expected.insert(expected.end(), 9, Operation::Write);
  expected.insert(expected.end(), {Operation::Flush, Operation::Close, Operation::Rename,
                                   Operation::SyncDirectory, Operation::ListTemporaries});
  EXPECT_EQ(fileSystem.calls, expected);

  // Over an old report, its permissions are given to the new file first.
  FailingFileSystem again(Operation::Remove, 0);
  ReportWriter second(again);
  ASSERT_TRUE(second.Open(ReportPath()));
  ASSERT_TRUE(second.Close());
  EXPECT_EQ(again.calls.at(1), Operation::SetPermissions);
}

// The rename has put the new report in place: a directory that can't be flushed
// doesn't make it a failure (which would claim the old report was kept).
TEST_F(ReportWriterTest, AFailedDirectoryFlushKeepsTheNewReport) {
  WriteBytes(ReportPath(), kOldReport, 0644);
  FailingFileSystem fileSystem(Operation::SyncDirectory, 1);
  ReportWriter writer(fileSystem);
  ASSERT_TRUE(writer.Open(ReportPath()));
  WriteLine(writer, kNewLine);
  EXPECT_TRUE(writer.Close());
  EXPECT_EQ(fileSystem.Count(Operation::SyncDirectory), 1);
  EXPECT_EQ(ReadBytes(ReportPath()), kNewReport);
}

// A failure anywhere between creating the temporary file and renaming it leaves the
// old report (or its absence) exactly as it was and no temporary file behind.
TEST_F(ReportWriterTest, AnyFailedStepKeepsTheOldReportAndRemovesTheTemporary) {
  struct Case {
    const char* what;
    Operation failing;
    int failingCall;
  };
  const Case cases[] = {
      {"creating the temporary file", Operation::CreateTemporary, 1},
      {"giving it the old report's permissions", Operation::SetPermissions, 1},
      {"the first write", Operation::Write, 1},
      {"a later write", Operation::Write, 6},
      {"the last write", Operation::Write, 9},
      {"flush", Operation::Flush, 1},
      {"close", Operation::Close, 1},
      {"rename", Operation::Rename, 1},
  };
  for (const Case& c : cases) {
    for (const bool oldReport : {true, false}) {
      if (c.failing == Operation::SetPermissions && !oldReport) continue;  // nothing to copy
      SCOPED_TRACE(testing::Message() << c.what << (oldReport ? ", old report" : ", no old report"));
      ScratchDirectory scratch;
      const fs::path report = scratch.path() / "sepic.txt";
      if (oldReport) WriteBytes(report, kOldReport, 0600);
      const std::vector<std::string> before = Snapshot(scratch.path());
      const std::size_t descriptors = OpenDescriptorCount();

      FailingFileSystem fileSystem(c.failing, c.failingCall);
      const bool openFails =
          c.failing == Operation::CreateTemporary || c.failing == Operation::SetPermissions;
      {
        ReportWriter writer(fileSystem);
        const bool opened = writer.Open(report);
        EXPECT_EQ(opened, !openFails);
        WriteSomeLines(writer);
        EXPECT_FALSE(writer.Close());
        EXPECT_EQ(writer.failureReason(), FailingFileSystem::Injected());
        // Close itself cleans up; the writer's end is not needed for that.
        EXPECT_EQ(Snapshot(scratch.path()), before);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
      }
      // The first failure stops the work: no write after a failed one, no rename.
      EXPECT_EQ(fileSystem.Count(Operation::Write), c.failing == Operation::Write ? c.failingCall
                                                    : openFails                   ? 0
                                                                                  : 9);
      EXPECT_EQ(fileSystem.Count(Operation::Rename), c.failing == Operation::Rename ? 1 : 0);
      if (c.failing != Operation::CreateTemporary) {
        EXPECT_EQ(fileSystem.Count(Operation::Close), 1);
        EXPECT_EQ(fileSystem.Count(Operation::Remove), 1);
        EXPECT_EQ(fileSystem.removedPath, fileSystem.temporaryPath);
      }
    }
  }
}

// Sets a file's modification time to `age` ago.
void MakeOld(const fs::path& path, std::chrono::seconds age) {
  const auto then = std::chrono::system_clock::now() - age;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(then.time_since_epoch()).count();
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Runs killed outright (kill -9) leave their temporary files; the next successful
// run removes those that are provably its own leftovers and old enough that no live
// run owns them. The user's own files are never taken for leftovers, whatever they
// are named.
TEST_F(ReportWriterTest, ASuccessfulRunRemovesOnlyItsOwnAbandonedTemporaries) {
  const auto abandoned =
      std::chrono::duration_cast<std::chrono::seconds>(ReportWriter::kAbandonedTemporaryAge);
  const auto old = abandoned + std::chrono::seconds(60);
  const auto young = abandoned - std::chrono::seconds(60);
  const std::string leftover = kNewReport + "Vin_typ = 1";  // a report cut short by a kill
  enum class Kind { File, Directory, SecondLink };
  struct Entry {
    const char* name;
    Kind kind;
    std::string bytes;
    std::chrono::seconds age;
    bool removed;
  };
  const Entry entries[] = {
      {".sepic.txt.sepic-tmp-Ab3dE9", Kind::File, leftover, old, true},
      {".sepic.txt.sepic-tmp-zzzzzz", Kind::File, kNewReport, std::chrono::hours(24 * 400), true},
      {".sepic.txt.sepic-tmp-Yq7pL2", Kind::File, leftover, young, false},      // perhaps a live run's
      {".sepic.txt.sepic-tmp-Ab3dE", Kind::File, leftover, old, false},         // too short for our names
      {".sepic.txt.sepic-tmp-Ab3dE90", Kind::File, leftover, old, false},       // too long
      {".sepic.txt.sepic-tmp-Ab-dE9", Kind::File, leftover, old, false},        // not our alphabet
      {".sepic.txt.Ab3dE9", Kind::File, leftover, old, false},                  // no marker: the user's
      {".sepic.txt.backup", Kind::File, "keep\n", old, false},                  // the user's backup
      {".sepic.txt.sepic-tmp-Usr001", Kind::File, "keep\n", old, false},        // our name, not our bytes
      {".sepic.txt.sepic-tmp-Usr002", Kind::File, kOldReport, old, false},      // another report's first line
      {".sepic.txt.sepic-tmp-Usr003", Kind::File, "", old, false},              // empty: no proof either way
      {".sepic.txt.sepic-tmp-Usr004", Kind::File, kNewLine, old, false},        // a line of ours, unended
      {".sepic.txt.sepic-tmp-Lnk002", Kind::SecondLink, leftover, old, false},  // the file has another name
      {".other.txt.sepic-tmp-Ab3dE9", Kind::File, leftover, old, false},        // another file's
      {"sepic.txt.sepic-tmp-Ab3dE9", Kind::File, leftover, old, false},         // not hidden
      {".sepic.txt.sepic-tmp-Dir123", Kind::Directory, "", old, false},         // not a regular file
  };
  for (const Entry& entry : entries) {
    const fs::path path = scratch_.path() / entry.name;
    if (entry.kind == Kind::Directory) {
      fs::create_directory(path);
    } else {
      WriteBytes(path, entry.bytes, 0644);
    }
    if (entry.kind == Kind::SecondLink) fs::create_hard_link(path, scratch_.path() / "keep-this-name");
    MakeOld(path, entry.age);
  }
  const fs::path link = scratch_.path() / ".sepic.txt.sepic-tmp-Lnk123";
  fs::create_symlink(scratch_.path() / ".sepic.txt.sepic-tmp-Ab3dE9", link);
  // Another user's file in a shared folder, the same in every other way (only root
  // can give a file away).
  const fs::path foreign = scratch_.path() / ".sepic.txt.sepic-tmp-Oth001";
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    WriteBytes(foreign, leftover, 0644);
    ASSERT_EQ(::chown(foreign.c_str(), kNobody, kNobody), 0);
    MakeOld(foreign, old);
  }

  // A failed run touches none of them.
  WriteBytes(ReportPath(), kOldReport, 0444);
  ReportWriter refused(SystemFileSystem());
  ASSERT_FALSE(refused.Open(ReportPath()));
  for (const Entry& entry : entries) EXPECT_TRUE(fs::exists(scratch_.path() / entry.name)) << entry.name;
  fs::remove(ReportPath());

  ReportWriter writer(SystemFileSystem());
  ASSERT_TRUE(writer.Open(ReportPath()));
  writer.Write(kNewLine.substr(0, 3));  // the first line may come in pieces
  writer.Write(kNewLine.substr(3));
  WriteBlankLine(writer);
  ASSERT_TRUE(writer.Close());
  for (const Entry& entry : entries) {
    EXPECT_EQ(fs::exists(scratch_.path() / entry.name), !entry.removed) << entry.name;
  }
  EXPECT_TRUE(fs::is_symlink(link));
  if (asRoot) {
    EXPECT_TRUE(fs::exists(foreign));
  }
  EXPECT_EQ(ReadBytes(ReportPath()), kNewReport);
}

std::atomic<int> userSignalsSeen{0};
void CountUserSignal(int) {
  userSignalsSeen.fetch_add(1);
}

// The real file system; each write sends this process a request to end (here
// SIGUSR1, with a counting handler in place of its default action) and goes beyond
// the file-size limit (SIGXFSZ, which would end the process).
class SignallingFileSystem final : public ForwardingFileSystem {
 public:
  std::string Write(Handle handle, std::string_view bytes) override {
    ::kill(::getpid(), SIGUSR1);
    ::raise(SIGXFSZ);
    seenWhileWriting = userSignalsSeen.load();
    return target().Write(handle, bytes);
  }

  int seenWhileWriting = -1;
};

// Between the temporary file and the rename (or its removal) a signal is held back
// and then acted on as usual; the step it interrupted completes first.
TEST_F(ReportWriterTest, SignalsWaitUntilTheReportIsInPlaceOrCleanedUp) {
  struct sigaction counting {
  }, previous{};
  counting.sa_handler = CountUserSignal;
  ASSERT_EQ(::sigaction(SIGUSR1, &counting, &previous), 0);
  for (const bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "successful run" : "failed run");
    ScratchDirectory scratch;
    const fs::path report = scratch.path() / (succeeds ? "sepic.txt" : "missing/sepic.txt");
    if (!succeeds) fs::create_directory(scratch.path() / "missing");
    userSignalsSeen = 0;
    SignallingFileSystem fileSystem;
    ReportWriter writer(fileSystem);
    ASSERT_TRUE(writer.Open(report));
    if (!succeeds) fs::remove_all(scratch.path() / "missing");  // the rename will fail
    WriteLine(writer, kNewLine);
    EXPECT_EQ(fileSystem.seenWhileWriting, 0);
    EXPECT_EQ(writer.Close(), succeeds);
    EXPECT_EQ(userSignalsSeen.load(), 1);
    EXPECT_EQ(Names(scratch.path()),
              succeeds ? std::vector<std::string>{"sepic.txt"} : std::vector<std::string>{});
  }
  // The actions are the caller's again: SIGXFSZ has its default, SIGUSR1 our handler.
  struct sigaction now {};
  ::sigaction(SIGXFSZ, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  ::sigaction(SIGUSR1, nullptr, &now);
  EXPECT_EQ(now.sa_handler, &CountUserSignal);
  ::sigaction(SIGUSR1, &previous, nullptr);
}

TEST_F(ReportWriterTest, WriterGivenUpWithoutCloseLeavesTheOldReport) {
  WriteBytes(ReportPath(), kOldReport, 0600);
  const std::vector<std::string> before = Snapshot(scratch_.path());
  const std::size_t descriptors = OpenDescriptorCount();
  {
    ReportWriter writer(SystemFileSystem());
    ASSERT_TRUE(writer.Open(ReportPath()));
    WriteLine(writer, kNewLine);
  }
  EXPECT_EQ(Snapshot(scratch_.path()), before);
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

TEST_F(ReportWriterTest, CloseWithoutAnOpenReportFails) {
  ReportWriter writer(SystemFileSystem());
  EXPECT_FALSE(writer.Close());
  EXPECT_EQ(writer.failureReason(), std::strerror(EBADF));

  ReportWriter closedTwice(SystemFileSystem());
  ASSERT_TRUE(closedTwice.Open(ReportPath()));
  ASSERT_TRUE(closedTwice.Close());
  EXPECT_FALSE(closedTwice.Close());
  EXPECT_EQ(ReadBytes(ReportPath()), "");
}

}  // namespace
}  // namespace sepic
