// sepic.exe: the Windows window of the SEPIC design calculator.
#include <windows.h>

#include <cstdlib>

#include "win32/MessageBoxes.h"
#include "win32/Unit1.h"
#include "window/WindowLanguage.h"

namespace sepic {
namespace {

// Return in a field, Tab and Shift+Tab between the controls: the dialog manager's
// keyboard handling, for a window that is not a dialog.
void RunMessageLoop(HWND window, Language language) {
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    try {
      if (::IsDialogMessageW(window, &message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    } catch (...) {
      ShowCurrentException(language);
    }
  }
}

}  // namespace
}  // namespace sepic

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  using namespace sepic;
  // The C runtime's split of the command line: "--lang" and its code are ASCII.
  const Language language = WindowLanguage(__argc, __argv);
  try {
    TForm1 Form1(instance, language);  // the one main window
    Form1.Show(showCommand);
    RunMessageLoop(Form1.Form1Handle, language);
  } catch (...) {
    ShowCurrentException(language);
  }
  return 0;
}
