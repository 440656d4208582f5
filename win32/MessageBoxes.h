#pragma once

#include <string>

namespace sepic {

// The caption of every message box: the executable's file name cut before its first
// ".", every character after the first in lower case (CharLowerW).
//   Ex: DeriveApplicationTitle(L"DESIGN.EXE") -> L"Design"   (L"calc.tool.exe" -> L"calc")
std::wstring DeriveApplicationTitle(const std::wstring& fileName);
// DeriveApplicationTitle of the running executable, read once.
const std::wstring& ApplicationTitle();

// The error box: the message with the full-stop rule, the title as caption, the error
// icon and one OK button, modal to the active window. Returns once it is closed.
void ShowErrorBox(const std::string& utf8Message);
// Shows the exception being handled (inside a catch block) in the error box; one not
// of our own kind shows an empty box.
void ShowCurrentException();
// The command's notice: the title as caption, no icon, one OK button.
void ShowNoticeBox(const std::string& utf8Message);

}  // namespace sepic
