#include "report/analysis/SweepCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "report/JsonText.h"
#include "report/analysis/SweepColumns.h"

namespace sepic {
namespace {

constexpr char kLineEnd[] = "\r\n";
// Room for a row's numbers: Vin, Iout, ccm and the columns, each at most 24 characters
// in its shortest form ("-2.2250738585072014e-308") and a comma.
constexpr std::size_t kRowNumbersSize = (kSweepColumnCount + 3) * (ShortestTextCache::kTextSize + 1);
// Marks the points below the critical load, so the boundary shows in the curve.
constexpr char kDiscontinuous[] = "discontinuous conduction";

// A number in the shortest form that reads back; a non-finite one spelt as JSON spells
// it ("INF", "-INF", "NAN"), never the C library's "inf" or "-nan". Returns the end.
char* WriteNumber(char* begin, char* end, double value) {
  const std::string_view name = NonFiniteName(value);
  if (name.empty()) return std::to_chars(begin, end, value).ptr;
  return std::copy(name.begin(), name.end(), begin);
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

// A row, with `texts` kept for the repeating figures when there are any.
void AppendRow(std::string& out, const SweepPoint& point, ShortestTextCache* texts) {
  // The row's numbers go into one buffer and join `out` in a single append: a million
  // rows are a million appends, not thirty million.
  char row[kRowNumbersSize];
  char* end = row;
  const auto number = [&end, &row](double value) { end = WriteNumber(end, row + sizeof row, value); };
  const auto repeating = [&](double value) {
    if (texts && std::isfinite(value)) {
      end = texts->Write(end, value);
    } else {
      number(value);
    }
  };
  repeating(point.Vin);
  *end++ = ',';
  repeating(point.Iout);
  const auto& columns = SweepColumns();
  if (point.fault) {
    out.append(row, end);
    out += ",";
    for (std::size_t i = 0; i < columns.size(); ++i) out += ',';
    out += ',';
    AppendText(out, std::string(point.fault->what()) + " at " + point.fault->quantity());
    out += kLineEnd;
    return;
  }
  for (const char c : std::string_view(point.continuous ? ",true" : ",false")) *end++ = c;
  for (const SweepColumn& column : columns) {
    *end++ = ',';
    if (column.repeats) {
      repeating(column.At(point));
    } else {
      number(column.At(point));
    }
  }
  out.append(row, end);
  out += ',';
  if (!point.continuous) out += kDiscontinuous;
  out += kLineEnd;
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
  AppendRow(out, point, nullptr);
}

void AppendSweepCsvRow(std::string& out, const SweepPoint& point, ShortestTextCache& texts) {
  AppendRow(out, point, &texts);
}

}  // namespace sepic
