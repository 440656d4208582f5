#include "report/analysis/SweepCsv.h"

#include <charconv>

#include "report/analysis/SweepColumns.h"

namespace sepic {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kDiscontinuous[] = "discontinuous conduction: below Iout_crit the ratings do not hold";

void AppendNumber(std::string& out, double value) {
  char buffer[32];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// RFC 4180: a field with a comma, a quote or a line end is quoted, its quotes doubled.
void AppendText(std::string& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string SweepCsvHeader() {
  std::string out = "Vin,Iout,ccm";
  for (const SweepColumn& column : SweepColumns()) {
    out += ',';
    out += column.name;
  }
  return out + ",note" + kLineEnd;
}

void AppendSweepCsvRow(std::string& out, const SweepPoint& point) {
  AppendNumber(out, point.Vin);
  out += ',';
  AppendNumber(out, point.Iout);
  out += point.fault ? "," : point.continuous ? ",true" : ",false";
  for (const SweepColumn& column : SweepColumns()) {
    out += ',';
    if (const std::optional<double> value = column.ValueAt(point)) AppendNumber(out, *value);
  }
  out += ',';
  if (point.fault) {
    AppendText(out, std::string(point.fault->what()) + " at " + point.fault->quantity());
  } else if (!point.continuous) {
    AppendText(out, kDiscontinuous);
  }
  out += kLineEnd;
}

}  // namespace sepic
