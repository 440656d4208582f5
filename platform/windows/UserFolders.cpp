// windows.h first: the other system headers build on it.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <random>
#include <string>

#include "platform/ExecutableDirectory.h"
#include "platform/ReportFolder.h"
#include "platform/windows/WideText.h"

namespace sepic {

std::string DocumentsDirectory() {
  wchar_t* path = nullptr;
  std::string directory;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)) && path != nullptr) {
    directory = windows::Narrow(path);
  }
  ::CoTaskMemFree(path);
  if (!directory.empty() && directory.back() != kDirectorySeparator) directory += kDirectorySeparator;
  return directory;
}

bool DirectoryAcceptsNewFiles(const std::string& directory) {
  std::wstring probe = windows::Widen(directory);
  if (!probe.empty() && probe.back() != L'\\' && probe.back() != L'/') probe += L'\\';
  std::random_device seed;
  probe += L".sepic-write-test." + std::to_wstring(seed());
  // Deleted by the system when the handle closes, even if we were stopped here.
  const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                    nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

}  // namespace sepic
