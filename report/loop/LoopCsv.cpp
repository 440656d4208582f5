#include "report/loop/LoopCsv.h"

#include <charconv>

#include "report/loop/LoopBode.h"

namespace sepic {
namespace {

constexpr char kLineEnd[] = "\r\n";
// Room for a row: thirteen numbers of at most 24 characters in their shortest form
// ("-2.2250738585072014e-308"), each with its comma, and the line end.
constexpr std::size_t kRowSize = 13 * 25 + 2;
// Rows handed on at a time.
constexpr std::size_t kBlockRows = 64;

void AppendNumber(std::string& out, double value) {
  char buffer[32];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

bool StreamLoopCsv(const LoopDesign& design, const std::function<bool(std::string_view)>& write) {
  std::string block = "f";
  for (const BodeColumn& column : kBodeColumns) {
    block += std::string(",") + column.name + column.magnitudeSuffix + "," + column.name + "_deg";
  }
  block += kLineEnd;
  block.reserve(kBlockRows * kRowSize + block.size());
  std::size_t rows = 0;
  bool writing = true;
  ForEachBodeRow(design, [&](double f, const BodeValues& values) {
    if (!writing) return;
    AppendNumber(block, f);
    for (double value : values) {
      block += ',';
      AppendNumber(block, value);
    }
    block += kLineEnd;
    if (++rows % kBlockRows == 0) {
      writing = write(block);
      block.clear();
    }
  });
  return writing && (block.empty() || write(block));
}

std::string LoopCsv(const LoopDesign& design) {
  std::string out;
  StreamLoopCsv(design, [&](std::string_view block) {
    out += block;
    return true;
  });
  return out;
}

}  // namespace sepic
