#pragma once

#include <functional>
#include <string>
#include <vector>

#include "command/CommandHost.h"
#include "design/DesignInputs.h"
#include "platform/os/DocumentsDirectory.h"
#include "platform/os/ExecutableDirectory.h"
#include "platform/os/FileSystem.h"
#include "platform/os/SystemFileSystem.h"
#include "platform/os/WritableDirectory.h"
#include "platform/text/Language.h"
#include "window/MessageBoxes.h"

namespace sepic {

// Starts a program (argv, working directory) and returns at once; the result is ignored.
using ProgramLauncher =
    std::function<void(const std::vector<std::string>& argv, const std::string& workingDirectory)>;

// The launcher of the running program: LaunchDetached, whose failure is ignored
// (a viewer that can't start is no failure of the report).
ProgramLauncher DetachedProgramLauncher();

// What a window takes from outside. The defaults are those of the running program
// where they don't depend on the toolkit; the window fills in its own boxes and
// separator where they are left empty. Tests put a recorder, scratch directories and a
// recording launcher in their place.
struct WindowServices {
  MessageBoxes* messageBoxes = nullptr;  // nullptr: the toolkit's real boxes
  std::string executableDirectory = ExecutableDirectory();
  std::function<bool(const std::string&)> isWritable = &IsWritableDirectory;  // asked per report
  std::function<bool(const std::string&)> isSystem = &IsSystemDirectory;      // never written into
  std::function<FolderLookup()> documentsDirectory = &DocumentsDirectory;     // asked per report
  FileSystem* fileSystem = &SystemFileSystem();
  ProgramLauncher launchProgram = DetachedProgramLauncher();
  std::function<char16_t()> decimalSeparator;  // read per report; empty: the toolkit's
  Language language = kDefaultLanguage;        // of the report and the boxes
};

// How the command reaches the user from a window: notices as modal boxes captioned
// `title`, the viewer through `launcher`.
class WindowCommandHost final : public CommandHost {
 public:
  WindowCommandHost(MessageBoxes& boxes, std::string title, ProgramLauncher launcher);

  void ShowNotice(const std::string& message) override;
  void RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) override;

 private:
  MessageBoxes& boxes_;
  std::string title_;
  ProgramLauncher launcher_;
};

// What pressing "Ок" does, with the fields' texts in field order: the report (in
// services.language, as are the boxes' texts) is
// written beside the executable, or in the documents folder where that can't be done
// (WindowReportDirectory), by CalculateAndReport, which tells the user and opens the
// viewer. With nowhere to write (never the root folder) a fault still comes first, as
// in any run; then the file-error notice names the report alone. Any exception ends
// the command in the error box; the window carries on unchanged. Never throws.
// `services` must have its boxes and separator filled in; `title` captions every box.
void PressOk(const FieldTexts& texts, const WindowServices& services, const std::string& title);

}  // namespace sepic
