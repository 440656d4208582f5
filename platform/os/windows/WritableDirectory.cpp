#include "platform/os/WritableDirectory.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <random>
#include <string>

#include "platform/os/windows/WideText.h"

namespace sepic {

// Access-control lists, inherited rights, read-only media and virtualisation all have
// their say on Windows, so the sure test is to make a file: a hidden temporary one that
// the system deletes when its handle closes.
bool IsWritableDirectory(const std::string& directory) {
  std::wstring probe = windows::Widen(directory);
  if (probe.empty()) return false;
  const DWORD attributes = ::GetFileAttributesW(probe.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
  if (probe.back() != L'\\' && probe.back() != L'/') probe += L'\\';
  std::random_device seed;
  probe += L".sepic-write-test." + std::to_wstring(seed());
  const HANDLE file =
      ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

namespace {

// `path` is `folder` or inside it, compared as Windows compares names (case aside).
bool IsInside(const std::wstring& path, const std::wstring& folder) {
  if (folder.empty() || path.size() < folder.size()) return false;
  if (::CompareStringOrdinal(path.c_str(), static_cast<int>(folder.size()), folder.c_str(),
                             static_cast<int>(folder.size()), TRUE) != CSTR_EQUAL) {
    return false;
  }
  return path.size() == folder.size() || path[folder.size()] == L'\\' || folder.back() == L'\\';
}

}  // namespace

bool IsSystemDirectory(const std::string& directory) {
  const std::wstring wide = windows::Widen(directory);
  const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (wide.empty() || length == 0) return false;
  std::wstring full(length, L'\0');
  full.resize(::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr));
  for (const KNOWNFOLDERID& id :
       {FOLDERID_Windows, FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_ProgramData}) {
    wchar_t* path = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(id, 0, nullptr, &path);
    const std::wstring folder = SUCCEEDED(result) && path != nullptr ? std::wstring(path) : std::wstring();
    ::CoTaskMemFree(path);
    if (IsInside(full, folder)) return true;
  }
  return false;
}

}  // namespace sepic
