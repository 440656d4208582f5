// The yardstick for sepic-cli's whole-process time: about the least a C++ program does
// to write a 2 KB text file. Built with the same compiler, flags and standard library
// as sepic-cli, and linked to none of our libraries.
//   usage: write2k [PATH]   (default: write2k.txt in the current directory)
#include <cstddef>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t kLineLength = 62;  // and CR LF: 64 bytes a line
constexpr std::size_t kLines = 32;       // 32 * 64 = 2048 bytes

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "write2k.txt";
  const std::string line = std::string(kLineLength, 'x') + "\r\n";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (std::size_t i = 0; i < kLines; ++i) out << line;
  out.close();
  return out ? 0 : 1;
}
