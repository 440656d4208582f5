#include "report/ReportWriter.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/os/SystemNames.h"

namespace sepic {
namespace {

// The directory part of `path` with its trailing separator, so that lstat follows a
// symbolic link to the directory; "./" when the path names no directory.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of(kDirectorySeparators);
  if (slash == std::string::npos) return std::string(".") + kDirectorySeparator;
  return path.substr(0, slash + 1);
}

}  // namespace

ReportWriter::ReportWriter(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

ReportWriter::~ReportWriter() {
  Abandon();
}

bool ReportWriter::Open(const std::string& path) {
  Abandon();
  failed_ = false;
  failureReason_.clear();
  path_ = path;

  FileSystem::Entry target;
  if (std::string reason = fileSystem_.Inspect(path, target); !reason.empty()) return Fail(reason);
  if (target.kind == FileSystem::EntryKind::Directory) return Fail(std::strerror(EISDIR));
  // Mode bits, not access(): as root every file would pass, yet a read-only report
  // is meant to be kept.
  if (target.kind == FileSystem::EntryKind::Regular && !target.anyWriteBit) {
    return Fail(std::strerror(EACCES));
  }

  FileSystem::Entry directory;
  if (std::string reason = fileSystem_.Inspect(DirectoryOf(path), directory); !reason.empty()) {
    return Fail(reason);
  }
  if (directory.kind == FileSystem::EntryKind::Missing) return Fail(std::strerror(ENOENT));
  if (directory.kind != FileSystem::EntryKind::Directory) return Fail(std::strerror(ENOTDIR));
  if (!directory.anyWriteBit) return Fail(std::strerror(EACCES));

  HoldTermination();
  if (std::string reason = fileSystem_.CreateTemporary(path, temporaryPath_, handle_); !reason.empty()) {
    handle_ = FileSystem::kNoHandle;
    temporaryPath_.clear();
    ReleaseTermination();
    return Fail(reason);
  }
  if (target.kind == FileSystem::EntryKind::Regular) {
    if (std::string reason = fileSystem_.SetPermissions(handle_, target.permissions); !reason.empty()) {
      Fail(reason);
      Abandon();
      return false;
    }
  }
  return true;
}

void ReportWriter::Write(std::string_view bytes) {
  if (failed_ || handle_ == FileSystem::kNoHandle) return;
  if (std::string reason = fileSystem_.Write(handle_, bytes); !reason.empty()) Fail(reason);
}

bool ReportWriter::Close() {
  if (handle_ == FileSystem::kNoHandle) {
    if (!failed_) Fail(std::strerror(EBADF));
    return false;
  }
  if (!failed_) {
    if (std::string reason = fileSystem_.Flush(handle_); !reason.empty()) Fail(reason);
  }
  // The descriptor is released whatever close() says, so it is never closed twice.
  const std::string closeReason = fileSystem_.Close(handle_);
  handle_ = FileSystem::kNoHandle;
  if (!closeReason.empty()) Fail(closeReason);
  if (!failed_) {
    if (std::string reason = fileSystem_.Rename(temporaryPath_, path_); !reason.empty()) Fail(reason);
  }
  if (failed_) {
    Abandon();
    return false;
  }
  temporaryPath_.clear();
  // The new report is in place whatever this says; a failure here would only make
  // the old one come back after a power cut on a device that lies about flushing.
  fileSystem_.SyncDirectory(DirectoryOf(path_));
  ReleaseTermination();
  RemoveAbandonedTemporaries();
  return true;
}

bool ReportWriter::Fail(std::string reason) {
  if (!failed_) {
    failed_ = true;
    failureReason_ = std::move(reason);
  }
  return false;
}

void ReportWriter::Abandon() {
  if (handle_ != FileSystem::kNoHandle) {
    fileSystem_.Close(handle_);
    handle_ = FileSystem::kNoHandle;
  }
  if (!temporaryPath_.empty()) {
    fileSystem_.Remove(temporaryPath_);
    temporaryPath_.clear();
  }
  ReleaseTermination();
}

void ReportWriter::RemoveAbandonedTemporaries() {
  const auto abandonedBefore = std::chrono::system_clock::now() - kAbandonedTemporaryAge;
  for (const FileSystem::Temporary& temporary : fileSystem_.ListTemporaries(path_)) {
    if (temporary.modified < abandonedBefore) fileSystem_.Remove(temporary.path);
  }
}

void ReportWriter::HoldTermination() {
  if (terminationHeld_) return;
  fileSystem_.HoldTermination();
  terminationHeld_ = true;
}

void ReportWriter::ReleaseTermination() {
  if (!terminationHeld_) return;
  terminationHeld_ = false;
  fileSystem_.ReleaseTermination();
}

}  // namespace sepic
