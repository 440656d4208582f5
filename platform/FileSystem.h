#pragma once

#include <string>
#include <string_view>

namespace sepic {

// The few file operations the report needs, behind a seam so that tests can make any
// of them fail. Every operation returns an empty string on success and the system's
// reason (strerror text) on failure.
class FileSystem {
 public:
  using Handle = int;
  static constexpr Handle kNoHandle = -1;

  enum class EntryKind { Missing, Regular, Directory, SymbolicLink, Other };
  struct Entry {
    EntryKind kind = EntryKind::Missing;
    bool anyWriteBit = false;  // some write permission bit (owner, group or other) is set
  };

  virtual ~FileSystem() = default;

  // lstat: what stands at `path`, without following a symbolic link.
  virtual std::string Inspect(const std::string& path, Entry& entry) = 0;
  // Creates a new, empty, uniquely named file next to `path` (mode 0644 less umask).
  virtual std::string CreateTemporary(const std::string& path, std::string& temporaryPath,
                                      Handle& handle) = 0;
  // Writes all the bytes (retrying short writes).
  virtual std::string Write(Handle handle, std::string_view bytes) = 0;
  // Flushes the file's data to the device.
  virtual std::string Flush(Handle handle) = 0;
  virtual std::string Close(Handle handle) = 0;
  // Atomically replaces `to` (a file or a symbolic link, never followed) by `from`.
  virtual std::string Rename(const std::string& from, const std::string& to) = 0;
  virtual std::string Remove(const std::string& path) = 0;
};

// The real file system (POSIX calls).
FileSystem& SystemFileSystem();

}  // namespace sepic
