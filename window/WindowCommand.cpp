#include "window/WindowCommand.h"

#include <utility>

#include "command/CalculateAndReport.h"
#include "command/WindowReportDirectory.h"
#include "platform/os/ProcessLauncher.h"
#include "window/ErrorBox.h"

namespace sepic {

ProgramLauncher DetachedProgramLauncher() {
  return [](const std::vector<std::string>& argv, const std::string& workingDirectory) {
    LaunchDetached(argv, workingDirectory);
  };
}

WindowCommandHost::WindowCommandHost(MessageBoxes& boxes, std::string title, ProgramLauncher launcher)
    : boxes_(boxes), title_(std::move(title)), launcher_(std::move(launcher)) {}

void WindowCommandHost::ShowNotice(const std::string& message) {
  boxes_.ShowNotice(title_, message);
}

void WindowCommandHost::RunCommandLine(const std::vector<std::string>& argv,
                                       const std::string& workingDirectory) {
  if (launcher_) launcher_(argv, workingDirectory);
}

void PressOk(const FieldTexts& texts, const WindowServices& services, const std::string& title) {
  MessageBoxes& boxes = *services.messageBoxes;
  RunGuarded(boxes, title, services.language, [&] {
    WindowCommandHost host(boxes, title, services.launchProgram);
    const char16_t separator = services.decimalSeparator();
    // Decided anew on each press: either folder may change while the window is open.
    const FolderLookup folder = WindowReportDirectory(services.executableDirectory, services.isWritable,
                                                      services.isSystem, services.documentsDirectory);
    if (folder.directory.empty()) {
      ReportBytes(texts, separator, ReportEncoding::Cp1251, services.language);
      host.ShowNotice(CommandTexts(services.language).fileError + std::string(kReportFileName));
      return;
    }
    CalculateAndReport(texts, folder.directory, host, *services.fileSystem,
                       {separator, ReportEncoding::Cp1251, services.language});
  });
}

}  // namespace sepic
