#pragma once

#include <string>
#include <vector>

namespace sepic {

// How the calculate-and-report command reaches the user and other programs. The
// window shows message boxes, the console prints, tests record.
class CommandHost {
 public:
  virtual ~CommandHost() = default;

  // Shows a message (UTF-8) and returns once the user has dismissed it.
  virtual void ShowNotice(const std::string& message) = 0;

  // Starts a program (argv[0] looked up on PATH, no shell) in `workingDirectory`
  // and returns at once. Failures are the host's to ignore.
  virtual void RunCommandLine(const std::vector<std::string>& argv, const std::string& workingDirectory) = 0;
};

}  // namespace sepic
