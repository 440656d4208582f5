#include "platform/os/AbsolutePath.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>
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

// The system's own name for the longest leading part of `components` that exists
// (symbolic links and ".." followed), then the rest taken as written, where ".."
// drops the component before it. Empty when the system can't say: a part it may not
// look into, or a path too long for it.
std::string ResolveExisting(const std::vector<std::string_view>& components) {
  for (std::size_t count = components.size();; --count) {
    const std::vector<std::string_view> leading(components.begin(), components.begin() + count);
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(Join(leading).c_str(), nullptr),
                                                               &std::free);
    if (resolved != nullptr) {
      std::string path = resolved.get();
      for (std::size_t i = count; i < components.size(); ++i) {
        if (components[i] != "..") {
          if (path.back() != '/') path += '/';
          path.append(components[i]);
        } else if (path.size() > 1) {
          path.erase(std::max<std::size_t>(path.rfind('/'), 1));
        }
      }
      return path;
    }
    if ((errno != ENOENT && errno != ENOTDIR) || count == 0) return {};
  }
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
  std::string resolved = ResolveExisting(components);
  return resolved.empty() ? normal : resolved;
}

}  // namespace sepic
