#include "platform/os/WritableDirectory.h"

#include <windows.h>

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

}  // namespace sepic
