#include "platform/os/ProcessLauncher.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/os/windows/CommandLineQuoting.h"
#include "platform/os/windows/WideText.h"

namespace sepic {
namespace {

// The system directory ("C:\Windows\System32"), without a trailing separator.
std::wstring SystemDirectory() {
  const UINT length = ::GetSystemDirectoryW(nullptr, 0);
  if (length == 0) return {};
  std::wstring directory(length, L'\0');
  const UINT written = ::GetSystemDirectoryW(directory.data(), length);
  directory.resize(written);
  return directory;
}

// The program's full path. A bare name is taken from the system directory: the
// default search of CreateProcess would look in our own folder first.
std::wstring ProgramPath(const std::wstring& program) {
  if (program.find_first_of(L"\\/:") != std::wstring::npos) return program;
  const std::wstring system = SystemDirectory();
  return system.empty() ? std::wstring() : system + L"\\" + program;
}

}  // namespace

bool LaunchDetached(const std::vector<std::string>& argv, const std::string& workingDirectory) {
  if (argv.empty() || argv.front().empty()) return false;
  const std::wstring program = ProgramPath(windows::Widen(argv.front()));
  if (program.empty()) return false;

  std::vector<std::wstring> arguments{program};
  for (std::size_t i = 1; i < argv.size(); ++i) arguments.push_back(windows::Widen(argv[i]));
  std::wstring commandLine = windows::JoinCommandLine(arguments);
  const std::wstring directory = windows::Widen(workingDirectory);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // No inherited handles: the program holds none of our files, pipes or console streams.
  if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &process)) {
    return false;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return true;
}

}  // namespace sepic
