#include "platform/os/AbsolutePath.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/os/windows/WideText.h"

namespace sepic {
namespace {

// The prefix that makes Windows take a path literally, without normalising it.
constexpr std::string_view kVerbatimPrefix = "\\\\?\\";
// MAX_PATH less room for a file name of 8.3 and its separator: a folder longer than
// this can't hold a file that classic paths reach.
constexpr std::size_t kLongestClassicFolder = MAX_PATH - 12;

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
  return windows::Narrow(
      GrowingAnswer([](wchar_t* buffer, DWORD size) { return ::GetCurrentDirectoryW(size, buffer); }));
}

// GetFullPathNameW resolves "." and ".." by the name (as Windows does when it opens
// the path) and takes a relative path from the current directory of its drive. A
// path in the "\\?\" form is already absolute and reaches the file system unchanged
// when opened, trailing dots and spaces and all ("\\?\Z:\a\abc." is a folder named
// "abc."), so it is kept as it is: normalising it would name another folder.
std::string AbsolutePath(const std::string& path) {
  if (path.starts_with(kVerbatimPrefix)) {
    std::string kept = path;
    while (kept.size() > kVerbatimPrefix.size() + 3 && kept.back() == '\\') kept.pop_back();
    return kept;
  }
  const std::wstring wide = windows::Widen(path.empty() ? std::string(".") : path);
  std::wstring full = GrowingAnswer([&wide](wchar_t* buffer, DWORD size) {
    return ::GetFullPathNameW(wide.c_str(), size, buffer, nullptr);
  });
  if (full.empty()) return path;
  // No trailing separator but at a drive's root ("C:\") or a share's.
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  // A folder too long for the classic limit is named in the verbatim form, which every
  // program that gets it (the viewer included) can open.
  if (full.size() > kLongestClassicFolder && full.size() > 2 && full[1] == L':') full.insert(0, L"\\\\?\\");
  if (full.size() > kLongestClassicFolder && full.starts_with(L"\\\\") && !full.starts_with(L"\\\\?\\") &&
      !full.starts_with(L"\\\\.\\")) {
    full.replace(0, 2, L"\\\\?\\UNC\\");
  }
  return windows::Narrow(full);
}

}  // namespace sepic
