#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace sepic {

// Replaces the report file safely: the new report goes to a temporary file in the
// same directory, every write is checked, and only a complete, flushed and closed
// file is renamed over the old one. Any failure removes the temporary file and
// leaves the old report exactly as it was.
//
// Refused before anything is written: a directory named like the report, an existing
// report without any write permission bit (read-only), a directory that is missing
// or has no write permission bit. A symbolic link in the report's place is replaced
// by the new file; its target is never written.
class ReportWriter {
 public:
  explicit ReportWriter(FileSystem& fileSystem = SystemFileSystem());
  ~ReportWriter();  // a report not closed successfully is abandoned: the temporary file goes
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Checks the target and creates the temporary file. False on failure.
  bool Open(const std::string& path);
  // The line's bytes, then CR LF. After a failed write, later writes do nothing.
  void WriteLine(std::string_view bytes);
  // CR LF.
  void WriteBlankLine();
  // Writes the bytes as they are.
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

  FileSystem& fileSystem_;
  std::string path_;
  std::string temporaryPath_;
  FileSystem::Handle handle_ = FileSystem::kNoHandle;
  bool failed_ = false;
  std::string failureReason_;
};

}  // namespace sepic
