#pragma once

#include <filesystem>
#include <system_error>

namespace sepic {

// Makes `directory` the process's current directory for the guard's lifetime and
// gives the previous one back at its end, also when an assertion returns early.
class CurrentDirectoryGuard {
 public:
  explicit CurrentDirectoryGuard(const std::filesystem::path& directory)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~CurrentDirectoryGuard() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

  const std::filesystem::path& previous() const { return previous_; }

 private:
  std::filesystem::path previous_;
};

}  // namespace sepic
