#include <windows.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/AbsolutePath.h"
#include "platform/os/DeferredTermination.h"
#include "platform/os/ExecutableDirectory.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/os/TemporaryName.h"
#include "platform/os/windows/WideText.h"

namespace sepic {
namespace {

// WriteFile takes a 32-bit count; larger writes go in pieces of this size.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

std::string SystemReason() {
  return windows::ErrorMessage(::GetLastError());
}

HANDLE AsHandle(FileSystem::Handle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// Permission bits as POSIX would show them: Windows knows only "read-only" or not.
constexpr unsigned kWritablePermissions = 0666;
constexpr unsigned kReadOnlyPermissions = 0444;
// FILETIME counts 100 ns from 1601; the system clock counts from 1970.
constexpr long long kFileTimeAt1970 = 116444736000000000LL;

std::chrono::system_clock::time_point ModificationTime(const FILETIME& time) {
  const long long ticks =
      (static_cast<long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime) - kFileTimeAt1970;
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(ticks * 100)));
}

// The first `count` bytes of a regular file with no other name (a single link: a hard
// link's other name is someone's file, whatever this one is called), opened without
// following a reparse point and without keeping others from writing or removing it.
bool ReadLeadingBytes(const std::wstring& path, std::size_t count, std::string& bytes) {
  const HANDLE file =
      ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION information{};
  bool regular = ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
                 information.nNumberOfLinks == 1;
  bytes.assign(count, '\0');
  std::size_t total = 0;
  while (regular && total < count) {
    DWORD got = 0;
    if (!::ReadFile(file, bytes.data() + total, static_cast<DWORD>(count - total), &got, nullptr))
      regular = false;
    if (got == 0) break;
    total += got;
  }
  bytes.resize(total);
  ::CloseHandle(file);
  return regular;
}

class WindowsFileSystem final : public FileSystem {
 public:
  std::string Inspect(const std::string& path, Entry& entry) override {
    entry = Entry{};
    const DWORD attributes = ::GetFileAttributesW(windows::Widen(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME)
        return {};
      return windows::ErrorMessage(error);
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      entry.kind = EntryKind::SymbolicLink;
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      entry.kind = EntryKind::Directory;
    } else if (attributes & FILE_ATTRIBUTE_DEVICE) {
      entry.kind = EntryKind::Other;
    } else {
      entry.kind = EntryKind::Regular;
    }
    // A directory's read-only attribute only marks it as customised; a file's means
    // "keep me": MoveFileExW would replace such a file all the same.
    entry.anyWriteBit = entry.kind == EntryKind::Directory || (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    entry.permissions = entry.anyWriteBit ? kWritablePermissions : kReadOnlyPermissions;
    return {};
  }

  // Opened without sharing: while the report is written nobody else reads a half file.
  std::string CreateTemporary(const std::string& path, std::string& temporaryPath, Handle& handle) override {
    handle = kNoHandle;
    temporaryPath.clear();
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string candidate = TemporaryName(path, random);
      const HANDLE file = ::CreateFileW(windows::Widen(candidate).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) {
        handle = reinterpret_cast<Handle>(file);
        temporaryPath = std::move(candidate);
        return {};
      }
      const DWORD error = ::GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return windows::ErrorMessage(error);
    }
    return windows::ErrorMessage(ERROR_FILE_EXISTS);
  }

  // A writable old report's attributes are not carried over: the new one is a plain file.
  std::string SetPermissions(Handle, unsigned) override { return {}; }

  std::string Write(Handle handle, std::string_view bytes) override {
    const char* next = bytes.data();
    std::size_t remaining = bytes.size();
    while (remaining > 0) {
      const DWORD piece = static_cast<DWORD>(remaining < kLargestWrite ? remaining : kLargestWrite);
      DWORD written = 0;
      if (!::WriteFile(AsHandle(handle), next, piece, &written, nullptr)) return SystemReason();
      // A file that takes nothing without an error would loop for ever.
      if (written == 0) return windows::ErrorMessage(ERROR_WRITE_FAULT);
      next += written;
      remaining -= written;
    }
    return {};
  }

  std::string Flush(Handle handle) override {
    if (!::FlushFileBuffers(AsHandle(handle))) return SystemReason();
    return {};
  }

  std::string Close(Handle handle) override {
    if (!::CloseHandle(AsHandle(handle))) return SystemReason();
    return {};
  }

  // The caller has refused a read-only report already: MoveFileExW would replace it.
  std::string Rename(const std::string& from, const std::string& to) override {
    if (!::MoveFileExW(windows::Widen(from).c_str(), windows::Widen(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return SystemReason();
    }
    return {};
  }

  std::string Remove(const std::string& path) override {
    if (!::DeleteFileW(windows::Widen(path).c_str())) return SystemReason();
    return {};
  }

  // MOVEFILE_WRITE_THROUGH has already put the move on the device.
  std::string SyncDirectory(const std::string&) override { return {}; }

  std::vector<Temporary> ListTemporaries(const std::string& path, std::size_t leadingByteCount) override {
    const auto [directory, prefix] = SplitTemporaryName(path);
    std::vector<Temporary> found;
    WIN32_FIND_DATAW entry{};
    const HANDLE search = ::FindFirstFileW(windows::Widen(directory + prefix + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do {
      const std::string name = windows::Narrow(entry.cFileName);
      if (!IsTemporaryName(name, prefix)) continue;
      if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
      std::string leading;
      if (!ReadLeadingBytes(windows::Widen(directory + name), leadingByteCount, leading)) continue;
      found.push_back({directory + name, ModificationTime(entry.ftLastWriteTime), std::move(leading)});
    } while (::FindNextFileW(search, &entry));
    ::FindClose(search);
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
  static WindowsFileSystem fileSystem;
  return fileSystem;
}

}  // namespace sepic
