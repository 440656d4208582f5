#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/os/FileSystem.h"

namespace sepic {

// Replaces the report file safely: the new report goes to a temporary file in the
// same directory, every write is checked, and only a complete, flushed and closed
// file is renamed over the old one, after which the directory is flushed too. Any
// failure removes the temporary file and leaves the old report exactly as it was.
// The new report keeps the old one's permission bits (a private 0600 report stays
// private); a first report gets 0644 less the umask.
//
// From creating the temporary file to the rename or its removal, requests to end
// the process are held back (FileSystem::HoldTermination): an interrupt finds either the old
// report or the new one in place, never a temporary file left over, and then ends
// the process as usual. A file-size limit makes the write fail like a full disk.
// Temporary files that runs killed outright left behind are removed by the next
// successful run once they are kAbandonedTemporaryAge old, and only when the file
// itself shows it is one: a regular file of our temporary naming (a fixed marker and
// six random characters) with no other link, on POSIX owned by this user, whose
// first line is the first line this run wrote. Anything else is kept, even at the
// price of leaving a real leftover of ours (an empty one, or one of another
// encoding) for a later run.
//
// Refused before anything is written: a directory named like the report, an existing
// report without any write permission bit (read-only), a directory that is missing
// or has no write permission bit. A symbolic link in the report's place is replaced
// by the new file; its target is never written.
class ReportWriter {
 public:
  // A run holds its temporary file for the milliseconds it takes to write 3 KB and
  // flush it; ten minutes leaves room for the slowest device. A run stalled longer
  // (stopped by the user, say) that loses its file only fails to rename it, reports
  // that and keeps the old report: nothing is lost by a guess that comes too early.
  static constexpr std::chrono::minutes kAbandonedTemporaryAge{10};
  // The most of the first line that identifies a leftover: a report's first line is
  // "Параметры SEPIC" (17 bytes in Windows-1251 with CR LF, 26 in UTF-8).
  static constexpr std::size_t kLeadingLineLimit = 64;

  explicit ReportWriter(FileSystem& fileSystem);
  ~ReportWriter();  // a report not closed successfully is abandoned: the temporary file goes
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Checks the target and creates the temporary file. False on failure.
  bool Open(const std::string& path);
  // Writes the bytes as they are. After a failed write, later writes do nothing.
  void Write(std::string_view bytes);
  // Flushes, closes and renames over the report. False if anything since Open failed.
  bool Close();

  // The system's reason for the first failure ("Permission denied", ...).
  const std::string& failureReason() const { return failureReason_; }

 private:
  // Records the first failure (later ones keep it) and returns false.
  bool Fail(std::string reason);
  // Closes the temporary file if open and removes it; the report itself is untouched.
  void Abandon();
  // Removes temporary files beside the report that are old enough to be abandoned.
  void RemoveAbandonedTemporaries();
  void HoldTermination();
  // Ends the process when a request to end it came while held.
  void ReleaseTermination();

  FileSystem& fileSystem_;
  std::string path_;
  std::string temporaryPath_;
  FileSystem::Handle handle_ = FileSystem::kNoHandle;
  bool failed_ = false;
  std::string failureReason_;
  std::string leadingLine_;       // the first line written (up to kLeadingLineLimit bytes)
  bool terminationHeld_ = false;  // from the temporary file to its end
};

}  // namespace sepic
