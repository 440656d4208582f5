// windows.h first: the other system headers build on it.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "platform/os/DocumentsDirectory.h"
#include "platform/os/windows/WideText.h"

namespace sepic {

// The user's Documents folder as the shell knows it (FOLDERID_Documents), which
// follows the user when the folder was moved or redirected.
FolderLookup DocumentsDirectory() {
  wchar_t* path = nullptr;
  const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path);
  std::wstring directory = SUCCEEDED(result) && path != nullptr ? std::wstring(path) : std::wstring();
  ::CoTaskMemFree(path);
  // A drive's root alone ("C:\") is no documents folder.
  if (directory.size() <= 3) return {{}, "the system names no Documents folder for this user"};
  return {windows::Narrow(directory), {}};
}

}  // namespace sepic
