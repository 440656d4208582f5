// The yardstick for sepic-cli writing its report: about the least a C++ program does
// to replace a 2 KB file durably, the way the report is replaced: write a temporary
// file beside the target, flush it to the disk, close it, rename it over the target
// and flush the directory, without which the rename itself may not survive a crash.
// Linked to none of our libraries.
//   usage: replace2k PATH
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kLineLength = 62;  // and CR LF: 64 bytes a line
constexpr std::size_t kLines = 32;       // 32 * 64 = 2048 bytes

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  char bytes[kLines * (kLineLength + 2)];
  for (std::size_t line = 0; line < kLines; ++line) {
    char* start = bytes + line * (kLineLength + 2);
    for (std::size_t i = 0; i < kLineLength; ++i) start[i] = 'x';
    start[kLineLength] = '\r';
    start[kLineLength + 1] = '\n';
  }
  const std::string target = argv[1];
  const std::string temporary = target + ".tmp";
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return 1;
  const bool written = ::write(file, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
  const bool flushed = ::fsync(file) == 0;
  const bool closed = ::close(file) == 0;
  if (!written || !flushed || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) return 1;

  const std::size_t slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const int folder = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return 1;
  const bool folderFlushed = ::fsync(folder) == 0;
  return ::close(folder) == 0 && folderFlushed ? 0 : 1;
}
