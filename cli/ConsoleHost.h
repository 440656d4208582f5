#pragma once

#include <string>
#include <vector>

#include "command/CommandHost.h"

namespace sepic::cli {

// The console's side of the command: it keeps the notice for the caller to print
// (stdout on success, stderr on a file error) and starts the viewer only when asked,
// noting whether that failed so that the user is told.
class ConsoleHost : public CommandHost {
 public:
  explicit ConsoleHost(bool openViewer) : openViewer_(openViewer) {}

  void ShowNotice(const std::string& message) override { notice_ = message; }
  void RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) override;

  const std::string& notice() const { return notice_; }
  // The viewer was asked for and could not be started.
  bool viewerFailed() const { return viewerFailed_; }

 private:
  bool openViewer_;
  bool viewerFailed_ = false;
  std::string notice_;
};

}  // namespace sepic::cli
