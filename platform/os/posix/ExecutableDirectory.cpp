#include "platform/os/ExecutableDirectory.h"

#include <unistd.h>

#include <string>

namespace sepic {
namespace {

constexpr char kOwnExecutableLink[] = "/proc/self/exe";
constexpr std::size_t kInitialPathCapacity = 256;
// Far beyond any real path; stops the doubling if the link keeps failing oddly.
constexpr std::size_t kMaxPathCapacity = std::size_t{1} << 20;

// The executable's full path; empty when it can't be read. readlink() doesn't say
// how long the target is, so the buffer grows until the answer fits with room to spare.
std::string ExecutablePath() {
  for (std::size_t capacity = kInitialPathCapacity; capacity <= kMaxPathCapacity; capacity *= 2) {
    std::string buffer(capacity, '\0');
    const ssize_t length = ::readlink(kOwnExecutableLink, buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
  }
  return {};
}

}  // namespace

std::string ExecutableDirectory() {
  const std::string path = ExecutablePath();
  const std::size_t separator = path.rfind(kDirectorySeparator);
  if (separator == std::string::npos) return {};
  return path.substr(0, separator + 1);
}

std::string ExecutableFileName() {
  const std::string path = ExecutablePath();
  const std::size_t separator = path.rfind(kDirectorySeparator);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace sepic
