#include "platform/AbsolutePath.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace sepic {
namespace {

constexpr std::size_t kInitialCapacity = 256;

// "/" followed by the components, without "." and empty ones.
std::string Join(const std::vector<std::string_view>& components) {
  if (components.empty()) return "/";
  std::string joined;
  for (const std::string_view component : components) joined.append("/").append(component);
  return joined;
}

}  // namespace

std::string CurrentDirectory() {
  // The C library walks up by ".." when the system call can't name a directory deeper
  // than a page, so a buffer that grows reaches any depth.
  std::string buffer(kInitialCapacity, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

std::string AbsolutePath(const std::string& path) {
  std::string absolute = path;
  if (path.empty() || path.front() != '/') {
    const std::string current = CurrentDirectory();
    if (current.empty()) return path;
    absolute = current + "/" + path;
  }
  std::vector<std::string_view> components;
  bool climbs = false;
  std::size_t start = 0;
  while (start <= absolute.size()) {
    std::size_t end = absolute.find('/', start);
    if (end == std::string::npos) end = absolute.size();
    const std::string_view component(absolute.data() + start, end - start);
    if (!component.empty() && component != ".") components.push_back(component);
    climbs = climbs || component == "..";
    start = end + 1;
  }
  std::string normal = Join(components);
  if (!climbs) return normal;
  // "a/link/.." is not "a" when link is a symbolic link: only the system knows where
  // ".." leads. Where it can't say (a path too long to resolve), ".." stays in place.
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(normal, error);
  if (error || resolved.empty()) return normal;
  std::string text = resolved.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace sepic
