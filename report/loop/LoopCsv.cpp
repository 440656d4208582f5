#include "report/loop/LoopCsv.h"

#include <charconv>

#include "report/loop/LoopBode.h"

namespace sepic {
namespace {

constexpr char kLineEnd[] = "\r\n";
// Room for a row: thirteen numbers of at most 24 characters in their shortest form
// ("-2.2250738585072014e-308"), each with its comma, and the line end.
constexpr std::size_t kRowSize = 13 * 25 + 2;

void AppendNumber(std::string& out, double value) {
  char buffer[32];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

std::string LoopCsv(const LoopDesign& design) {
  std::string out = "f";
  for (const BodeColumn& column : kBodeColumns) {
    out += std::string(",") + column.name + column.magnitudeSuffix + "," + column.name + "_deg";
  }
  out += kLineEnd;
  out.reserve(out.size() + BodeFrequencies(design.inputs.F, design.options.pointsPerDecade).size() * kRowSize);
  ForEachBodeRow(design, [&](double f, const BodeValues& values) {
    AppendNumber(out, f);
    for (double value : values) {
      out += ',';
      AppendNumber(out, value);
    }
    out += kLineEnd;
  });
  return out;
}

}  // namespace sepic
