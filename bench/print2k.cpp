// The yardstick for `sepic-cli --stdout`: about the least a C++ program does to print
// 2 KB of text on standard output. Linked to none of our libraries.
//   usage: print2k
#include <cstddef>
#include <cstdio>

namespace {

constexpr std::size_t kLineLength = 62;  // and CR LF: 64 bytes a line
constexpr std::size_t kLines = 32;       // 32 * 64 = 2048 bytes

}  // namespace

int main() {
  char bytes[kLines * (kLineLength + 2)];
  for (std::size_t line = 0; line < kLines; ++line) {
    char* start = bytes + line * (kLineLength + 2);
    for (std::size_t i = 0; i < kLineLength; ++i) start[i] = 'x';
    start[kLineLength] = '\r';
    start[kLineLength + 1] = '\n';
  }
  const bool written = std::fwrite(bytes, 1, sizeof bytes, stdout) == sizeof bytes;
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}
