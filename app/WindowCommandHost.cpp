#include "app/WindowCommandHost.h"

#include <utility>

#include "app/ApplicationTitle.h"
#include "platform/os/ProcessLauncher.h"

namespace sepic {

ProgramLauncher DetachedProgramLauncher() {
  return [](const std::vector<std::string>& argv, const std::string& workingDirectory) {
    LaunchDetached(argv, workingDirectory);
  };
}

WindowCommandHost::WindowCommandHost(MessageBoxes& boxes, ProgramLauncher launcher)
    : boxes_(boxes), launcher_(std::move(launcher)) {}

void WindowCommandHost::ShowNotice(const std::string& message) {
  boxes_.ShowNotice(ApplicationTitle(), QString::fromStdString(message));
}

void WindowCommandHost::RunCommandLine(const std::vector<std::string>& argv,
                                       const std::string& workingDirectory) {
  if (launcher_) launcher_(argv, workingDirectory);
}

}  // namespace sepic
