// window-texts.exe TITLE: prints the text of every control of the visible top-level
// window captioned TITLE, one per line in UTF-8, so a test can read what a message
// box or the main window shows. Exit status 1 when there is no such window.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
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

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (arguments == nullptr || count != 2) return 2;
  HWND window = ::FindWindowW(nullptr, arguments[1]);
  if (window == nullptr || !::IsWindowVisible(window)) return 1;
  ::EnumChildWindows(window, &PrintText, 0);
  return 0;
}
