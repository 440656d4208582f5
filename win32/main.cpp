// sepic.exe: the Windows window of the SEPIC design calculator.
#include <windows.h>

#include "win32/MessageBoxes.h"
#include "win32/Unit1.h"

namespace sepic {
namespace {

// Return in a field, Tab and Shift+Tab between the controls: the dialog manager's
// keyboard handling, for a window that is not a dialog.
void RunMessageLoop(HWND window) {
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    try {
      if (::IsDialogMessageW(window, &message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    } catch (...) {
      ShowCurrentException();
    }
  }
}

}  // namespace
}  // namespace sepic

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  using namespace sepic;
  try {
    TForm1 form(instance);
    Form1 = &form;
    form.Show(showCommand);
    RunMessageLoop(form.Handle());
    Form1 = nullptr;
  } catch (...) {
    Form1 = nullptr;
    ShowCurrentException();
  }
  return 0;
}
