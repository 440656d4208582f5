#include "cli/ConsoleHost.h"

#include "platform/os/ProcessLauncher.h"

namespace sepic::cli {

void ConsoleHost::RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) {
  // A viewer that can't start is no failure of the report, but the user asked for it.
  if (openViewer_) viewerFailed_ = !LaunchDetached(argv, workingDirectory);
}

}  // namespace sepic::cli
