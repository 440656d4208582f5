#include "platform/os/AbsolutePath.h"

#include <windows.h>

#include <string>

#include "platform/os/windows/WideText.h"

namespace sepic {
namespace {

// A wide-string answer from an API that says how much room it needs.
template <typename Call>
std::wstring GrowingAnswer(Call call) {
  DWORD length = call(nullptr, 0);
  while (length > 0) {
    std::wstring buffer(length, L'\0');
    const DWORD written = call(buffer.data(), length);
    if (written == 0) return {};
    if (written < length) {
      buffer.resize(written);
      return buffer;
    }
    length = written;  // it grew meanwhile
  }
  return {};
}

}  // namespace

std::string CurrentDirectory() {
  return windows::Narrow(GrowingAnswer([](wchar_t* buffer, DWORD size) { return ::GetCurrentDirectoryW(size, buffer); }));
}

// GetFullPathNameW resolves "." and ".." by the name (as Windows does when it opens
// the path) and takes a relative path from the current directory of its drive.
std::string AbsolutePath(const std::string& path) {
  const std::wstring wide = windows::Widen(path.empty() ? std::string(".") : path);
  std::wstring full = GrowingAnswer(
      [&wide](wchar_t* buffer, DWORD size) { return ::GetFullPathNameW(wide.c_str(), size, buffer, nullptr); });
  if (full.empty()) return path;
  // No trailing separator but at a drive's root ("C:\") or a share's.
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  return windows::Narrow(full);
}

}  // namespace sepic
