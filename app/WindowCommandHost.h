#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/MessageBoxes.h"
#include "command/CommandHost.h"

namespace sepic {

// Starts a program (argv, working directory) and returns at once; the result is ignored.
using ProgramLauncher =
    std::function<void(const std::vector<std::string>& argv, const std::string& workingDirectory)>;

// The launcher of the running program: LaunchDetached, whose failure is ignored
// (a missing viewer is not reported).
ProgramLauncher DetachedProgramLauncher();

// How the command reaches the user from the window: notices as modal boxes captioned
// with ApplicationTitle(), the viewer through `launcher`.
class WindowCommandHost final : public CommandHost {
 public:
  WindowCommandHost(MessageBoxes& boxes, ProgramLauncher launcher);

  void ShowNotice(const std::string& message) override;
  void RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) override;

 private:
  MessageBoxes& boxes_;
  ProgramLauncher launcher_;
};

}  // namespace sepic
