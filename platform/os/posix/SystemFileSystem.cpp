#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/AbsolutePath.h"
#include "platform/os/DeferredTermination.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/os/TemporaryName.h"

namespace sepic {
namespace {

// Permissions of a new report before the umask: readable by all, like any text file.
constexpr mode_t kReportMode = 0644;

std::string Reason(int error) {
  return std::strerror(error);
}

std::string SystemReason() {
  return Reason(errno);
}

// Our handles are the descriptors open() gave, so they always fit back in an int.
int Descriptor(FileSystem::Handle handle) {
  return static_cast<int>(handle);
}

std::chrono::system_clock::time_point ModificationTime(const struct stat& status) {
  const auto sinceEpoch =
      std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

// The first `count` bytes of the regular file `name` in `directory`, which must still
// be the file `expected` describes. Never blocks or follows a link: whatever took
// the name since is not read.
bool ReadLeadingBytes(int directory, const char* name, const struct stat& expected, std::size_t count,
                      std::string& bytes) {
  const int descriptor = ::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  bool same = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
              status.st_ino == expected.st_ino && status.st_dev == expected.st_dev;
  bytes.assign(count, '\0');
  std::size_t total = 0;
  while (same && total < count) {
    const ssize_t got = ::pread(descriptor, bytes.data() + total, count - total, static_cast<off_t>(total));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) same = false;
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  bytes.resize(total);
  ::close(descriptor);
  return same;
}

class PosixFileSystem final : public FileSystem {
 public:
  std::string Inspect(const std::string& path, Entry& entry) override {
    entry = Entry{};
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT) return {};
      return SystemReason();
    }
    if (S_ISREG(status.st_mode)) {
      entry.kind = EntryKind::Regular;
    } else if (S_ISDIR(status.st_mode)) {
      entry.kind = EntryKind::Directory;
    } else if (S_ISLNK(status.st_mode)) {
      entry.kind = EntryKind::SymbolicLink;
    } else {
      entry.kind = EntryKind::Other;
    }
    entry.anyWriteBit = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    entry.permissions = status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    return {};
  }

  // O_EXCL with our own random names rather than mkstemp: mkstemp fixes the mode at
  // 0600, and restoring 0644 less the umask would need umask(), which changes it
  // process-wide for a moment. open() applies the umask (and default ACLs) itself.
  std::string CreateTemporary(const std::string& path, std::string& temporaryPath, Handle& handle) override {
    handle = kNoHandle;
    temporaryPath.clear();
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string candidate = TemporaryName(path, random);
      const int descriptor =
          ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kReportMode);
      if (descriptor >= 0) {
        handle = descriptor;
        temporaryPath = std::move(candidate);
        return {};
      }
      if (errno != EEXIST && errno != EINTR) return SystemReason();
    }
    return Reason(EEXIST);
  }

  std::string SetPermissions(Handle handle, unsigned permissions) override {
    if (::fchmod(Descriptor(handle), static_cast<mode_t>(permissions)) != 0) return SystemReason();
    return {};
  }

  std::string Write(Handle handle, std::string_view bytes) override {
    const char* next = bytes.data();
    std::size_t remaining = bytes.size();
    while (remaining > 0) {
      const ssize_t written = ::write(Descriptor(handle), next, remaining);
      if (written < 0) {
        if (errno == EINTR) continue;
        return SystemReason();
      }
      // A regular file that takes nothing without an error would loop for ever.
      if (written == 0) return Reason(EIO);
      next += written;
      remaining -= static_cast<std::size_t>(written);
    }
    return {};
  }

  std::string Flush(Handle handle) override {
    while (::fsync(Descriptor(handle)) != 0) {
      if (errno != EINTR) return SystemReason();
    }
    return {};
  }

  // Never retried: on Linux the descriptor is gone even when close() reports an error.
  std::string Close(Handle handle) override {
    if (::close(Descriptor(handle)) != 0) return SystemReason();
    return {};
  }

  std::string Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return SystemReason();
    return {};
  }

  std::string Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0) return SystemReason();
    return {};
  }

  std::string SyncDirectory(const std::string& directory) override {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return SystemReason();
    std::string reason = Flush(descriptor);
    ::close(descriptor);
    return reason;
  }

  std::vector<Temporary> ListTemporaries(const std::string& path, std::size_t leadingByteCount) override {
    const TemporaryNameParts parts = SplitTemporaryName(path);
    const std::string directory = parts.directory.empty() ? "." : parts.directory;
    std::vector<Temporary> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), &::closedir);
    if (!listing) return found;
    while (const dirent* entry = ::readdir(listing.get())) {
      if (!IsTemporaryName(entry->d_name, parts.prefix)) continue;
      struct stat status {};
      if (::fstatat(::dirfd(listing.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_nlink != 1) continue;
      std::string leading;
      if (!ReadLeadingBytes(::dirfd(listing.get()), entry->d_name, status, leadingByteCount, leading))
        continue;
      std::string temporaryPath = parts.directory;
      temporaryPath.append(entry->d_name);
      found.push_back({std::move(temporaryPath), ModificationTime(status), std::move(leading)});
    }
    return found;
  }

  std::string AbsolutePath(const std::string& path) override { return sepic::AbsolutePath(path); }

  void HoldTermination() override { held_.emplace(); }
  void ReleaseTermination() override { held_.reset(); }

 private:
  std::optional<DeferredTermination> held_;
};

}  // namespace

FileSystem& SystemFileSystem() {
  static PosixFileSystem fileSystem;
  return fileSystem;
}

}  // namespace sepic
