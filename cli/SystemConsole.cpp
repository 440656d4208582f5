#include "cli/SystemConsole.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/os/Console.h"
#include "platform/os/LocaleNumeric.h"
#include "platform/os/ProcessLauncher.h"
#include "platform/os/SystemFileSystem.h"

namespace sepic::cli {
namespace {

// The C library's reason for the last failure; a failure that set none still says so.
std::string LastReason() {
  return errno != 0 ? std::strerror(errno) : "the write failed";
}

}  // namespace

std::string SystemConsole::WriteOutput(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0)
    return {};
  return LastReason();
}

std::string SystemConsole::WriteText(bool toStderr, std::string_view utf8) {
  errno = 0;
  if (WriteMessage(toStderr ? stderr : stdout, utf8)) return {};
  return LastReason();
}

FileSystem& SystemConsole::Files() {
  return SystemFileSystem();
}

char16_t SystemConsole::LocaleSeparator() {
  return UserLocaleDecimalSeparator();
}

bool SystemConsole::OpenViewer(const std::vector<std::string>& argv, const std::string& workingDirectory) {
  return LaunchDetached(argv, workingDirectory);
}

}  // namespace sepic::cli
