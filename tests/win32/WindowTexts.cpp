// window-texts.exe TITLE: prints the text of every control of the visible top-level
// window captioned exactly TITLE (case included: FindWindowW ignores case), one per
// line in UTF-8, so a test can read what a message box or the main window shows. Exit
// status 1 when there is no such window.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/os/windows/WideText.h"

namespace {

BOOL CALLBACK PrintText(HWND control, LPARAM) {
  // WM_GETTEXT, not GetWindowTextW: that one reads no other process's edit fields.
  wchar_t text[512] = {};
  ::SendMessageW(control, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  std::printf("%s\n", sepic::windows::Narrow(text).c_str());
  return TRUE;
}

// Finds the visible top-level window whose caption is exactly the wanted text.
struct Search {
  const wchar_t* caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchCaption(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  if (!::IsWindowVisible(window)) return TRUE;
  wchar_t text[512] = {};
  ::GetWindowTextW(window, text, 512);
  if (std::wcscmp(text, search->caption) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (arguments == nullptr || count != 2) return 2;
  Search search{arguments[1]};
  ::EnumWindows(&MatchCaption, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return 1;
  ::EnumChildWindows(search.found, &PrintText, 0);
  return 0;
}
