#include "cli/ConsoleHost.h"

#include "platform/os/ProcessLauncher.h"

namespace sepic::cli {

void ConsoleHost::RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) {
  // A viewer that can't start is no failure of the report.
  if (openViewer_) LaunchDetached(argv, workingDirectory);
}

}  // namespace sepic::cli
