#include "win32/MessageBoxes.h"

#include <windows.h>

#include <exception>

#include "platform/os/ExecutableDirectory.h"
#include "platform/os/windows/WideText.h"
#include "platform/text/ErrorText.h"

namespace sepic {
namespace {

void ShowBox(const std::string& utf8Message, UINT flags) {
  HWND owner = ::GetActiveWindow();
  ::MessageBoxW(owner, windows::Widen(utf8Message).c_str(), ApplicationTitle().c_str(), MB_OK | flags);
}

}  // namespace

std::wstring DeriveApplicationTitle(const std::wstring& fileName) {
  std::wstring stem = fileName.substr(0, fileName.find(L'.'));
  if (stem.size() < 2) return stem;
  // The first character may be a surrogate pair; it stays whole.
  const std::size_t firstLength = IS_HIGH_SURROGATE(stem[0]) ? 2 : 1;
  if (stem.size() > firstLength) ::CharLowerBuffW(stem.data() + firstLength, static_cast<DWORD>(stem.size() - firstLength));
  return stem;
}

const std::wstring& ApplicationTitle() {
  static const std::wstring title = DeriveApplicationTitle(windows::Widen(ExecutableFileName()));
  return title;
}

void ShowErrorBox(const std::string& utf8Message) {
  ShowBox(ErrorText(utf8Message), MB_ICONERROR);
}

void ShowCurrentException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    ShowErrorBox(exception.what());
  } catch (...) {
    ShowErrorBox("");
  }
}

void ShowNoticeBox(const std::string& utf8Message) {
  ShowBox(utf8Message, 0);
}

}  // namespace sepic
