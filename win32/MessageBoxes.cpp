#include "win32/MessageBoxes.h"

#include <windows.h>

#include "platform/os/windows/WideText.h"
#include "window/ApplicationTitle.h"
#include "window/ErrorBox.h"

namespace sepic {
namespace {

std::string WindowsLowerCase(const std::string& text) {
  std::wstring wide = windows::Widen(text);
  if (!wide.empty()) ::CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return windows::Narrow(wide);
}

void ShowBox(const std::string& title, const std::string& text, UINT flags) {
  ::MessageBoxW(::GetActiveWindow(), windows::Widen(text).c_str(), windows::Widen(title).c_str(),
                MB_OK | flags);
}

class WindowsBoxes final : public MessageBoxes {
 public:
  void ShowError(const std::string& title, const std::string& text) override {
    ShowBox(title, text, MB_ICONERROR);
  }
  void ShowNotice(const std::string& title, const std::string& text) override { ShowBox(title, text, 0); }
};

}  // namespace

const std::string& ApplicationTitle() {
  static const std::string title = RunningApplicationTitle(&WindowsLowerCase);
  return title;
}

MessageBoxes& WindowsMessageBoxes() {
  static WindowsBoxes boxes;
  return boxes;
}

void ShowCurrentException(Language language) {
  ShowCurrentException(WindowsMessageBoxes(), ApplicationTitle(), language);
}

}  // namespace sepic
