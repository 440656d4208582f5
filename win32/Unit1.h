#pragma once

#include <windows.h>

#include <array>

#include "design/DesignInputs.h"
#include "window/WindowCommand.h"

namespace sepic {

// The main window drawn with the Win32 API: the schematic above, the panel with
// thirteen labelled fields and the button "Ок" below. Every text, position and delay
// comes from form/WindowDescription.h, as for the Qt window. The controls are child
// windows: the system destroys them with the window.
class TForm1 {
 public:
  // Registers the window classes and creates the window, hidden, at its design size,
  // its words, boxes and report in `language`. Throws std::runtime_error when Windows
  // refuses.
  TForm1(HINSTANCE instance, Language language);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Shows the window centred on the work area with the button focused.
  void Show(int showCommand);

  // Runs the window command (PressOk) on the fields' texts; a fault or any other
  // exception is shown in the error box, and the window carries on unchanged.
  void Button1Click();

  // Re-reads the report's decimal separator from the user's locale.
  void ReadDecimalSeparator();

  HWND Form1Handle = nullptr;
  HWND Panel1 = nullptr;
  HWND Button1 = nullptr;
  HWND Image1 = nullptr;
  std::array<HWND, kInputCount> Labels{};  // Label1 ... Label13
  std::array<HWND, kInputCount> Edits{};   // Edit1 ... Edit13

 private:
  static LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ImageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleFormMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void CreateHints();
  void PlacePanelAndImage();
  void OnCommand(WPARAM wParam);

  HINSTANCE instance_;
  HFONT font_ = nullptr;
  HBITMAP schematic_ = nullptr;
  HWND hints_ = nullptr;
  HWND focusBeforeDeactivation_ = nullptr;
  UINT taskbarCreated_ = 0;
  char16_t decimalSeparator_ = u'.';
  WindowServices services_;
};

}  // namespace sepic
