/*
 * Hands each call, arguments unchanged, to one referenced file system and returns that one's
 * answer, so error texts, handles and out-parameters reach the caller just as the target left
 * them. The reference is the object's whole state: nothing is buffered, counted or reordered
 * between calls.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/SystemFileSystem.h"

namespace sepic {

// Passes every operation on to another file system, the real one unless told
// otherwise. A test's fault-injecting seam derives from it and overrides only the
// operations it changes, calling target() for the real work.
class ForwardingFileSystem : public FileSystem {
 public:
  // The target is borrowed, not owned, and must outlive this object. The parameter is a non-const
  // reference, so a temporary file system can't be passed.
  explicit ForwardingFileSystem(FileSystem& target = SystemFileSystem()) : target_(target) {}

  std::string Inspect(const std::string& path, Entry& entry) override { return target_.Inspect(path, entry); }
  std::string CreateTemporary(const std::string& path, std::string& temporaryPath, Handle& handle) override {
    return target_.CreateTemporary(path, temporaryPath, handle);
  }
  std::string SetPermissions(Handle handle, unsigned permissions) override {
    return target_.SetPermissions(handle, permissions);
  }
  std::string Write(Handle handle, std::string_view bytes) override { return target_.Write(handle, bytes); }
  std::string Flush(Handle handle) override { return target_.Flush(handle); }
  std::string Close(Handle handle) override { return target_.Close(handle); }
  std::string Rename(const std::string& from, const std::string& to) override {
    return target_.Rename(from, to);
  }
  std::string Remove(const std::string& path) override { return target_.Remove(path); }
  std::string SyncDirectory(const std::string& directory) override {
    return target_.SyncDirectory(directory);
  }
  std::vector<Temporary> ListTemporaries(const std::string& path, std::size_t leadingByteCount) override {
    return target_.ListTemporaries(path, leadingByteCount);
  }
  std::string AbsolutePath(const std::string& path) override { return target_.AbsolutePath(path); }
  void HoldTermination() override { target_.HoldTermination(); }
  void ReleaseTermination() override { target_.ReleaseTermination(); }

 protected:
  // An override must reach the real operation through this: calling its own method by name would
  // recurse without end. What the target calls on itself doesn't come back through a derived
  // class's overrides.
  FileSystem& target() { return target_; }

 private:
  FileSystem& target_;
};

}  // namespace sepic
