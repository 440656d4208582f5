#include "platform/os/ExecutableDirectory.h"

#include <windows.h>

#include <string>

#include "platform/os/windows/WideText.h"

namespace sepic {
namespace {

constexpr DWORD kInitialPathCapacity = MAX_PATH + 1;
// The longest path Windows handles (32767 units with the \\?\ prefix), and room over.
constexpr DWORD kMaxPathCapacity = 1 << 16;

// The executable's full path. GetModuleFileNameW cuts a path that doesn't fit and says
// only that it did, so the buffer grows until the answer fits.
std::wstring ExecutablePath() {
  for (DWORD capacity = kInitialPathCapacity; capacity <= kMaxPathCapacity; capacity *= 2) {
    std::wstring buffer(capacity, L'\0');
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), capacity);
    if (length == 0) return {};
    if (length < capacity) {
      buffer.resize(length);
      return buffer;
    }
  }
  return {};
}

// Position of the last "\" or ":" (a drive-relative name such as "C:x.exe"), or npos.
std::size_t LastSeparator(const std::wstring& path) {
  return path.find_last_of(L"\\:");
}

}  // namespace

std::string ExecutableDirectory() {
  const std::wstring path = ExecutablePath();
  const std::size_t separator = LastSeparator(path);
  if (separator == std::wstring::npos) return {};
  return windows::Narrow(path.substr(0, separator + 1));
}

std::string ExecutableFileName() {
  const std::wstring path = ExecutablePath();
  const std::size_t separator = LastSeparator(path);
  return windows::Narrow(separator == std::wstring::npos ? path : path.substr(separator + 1));
}

}  // namespace sepic
