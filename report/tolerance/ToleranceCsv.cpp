#include <charconv>
#include <cmath>

#include "report/tolerance/ToleranceOutput.h"

namespace sepic {
namespace {

void AppendShortest(std::string& out, double value) {
  if (std::isnan(value)) return;  // not rated: an empty field
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, written.ptr);
}

}  // namespace

std::string ToleranceCsvHeader(const ToleranceStudy& study) {
  std::string out = "index,status";
  for (const Dimension& d : study.dimensions) out += "," + d.name;
  for (const FigureField& f : kFigureFields) out += std::string(",") + f.name;
  return out + "\n";
}

void AppendToleranceCsvRows(std::string& out, std::uint64_t first,
                            const std::vector<std::vector<double>>& values,
                            const std::vector<SampleOutcome>& outcomes) {
  for (std::size_t s = 0; s < outcomes.size(); ++s) {
    const SampleOutcome& outcome = outcomes[s];
    out += std::to_string(first + s) + ",";
    out += outcome.fault ? "no solution at " + outcome.fault->quantity() : outcome.runaway ? "runaway" : "ok";
    for (const double v : values[s]) {
      out += ',';
      AppendShortest(out, v);
    }
    for (std::size_t i = 0; i < kFigureCount; ++i) {
      out += ',';
      if (!outcome.fault) AppendShortest(out, outcome.figures[i]);
    }
    out += '\n';
  }
}

}  // namespace sepic
