#include "report/JsonOutput.h"

#include <charconv>
#include <cmath>

namespace sepic {
namespace {

// The texts here are our own names and messages, all printable ASCII without quotes
// or backslashes; anything else is escaped all the same.
void AppendString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendNumber(std::string& out, double value) {
  if (std::isnan(value)) return AppendString(out, "NAN");
  if (std::isinf(value)) return AppendString(out, value > 0 ? "INF" : "-INF");
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

template <typename Record, typename Fields>
void AppendObject(std::string& out, const Record& record, const Fields& fields) {
  out += '{';
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out += ", ";
    first = false;
    AppendString(out, field.name);
    out += ": ";
    AppendNumber(out, record.*field.member);
  }
  out += '}';
}

}  // namespace

std::string DesignJson(const DesignInputs& inputs, const DesignResults& results) {
  std::string out = "{\"inputs\": ";
  AppendObject(out, inputs, kInputFields);
  out += ", \"results\": ";
  AppendObject(out, results, kResultFields);
  out += "}";
  return out;
}

std::string FaultJson(const FloatingPointFault& fault) {
  std::string out = "{\"error\": ";
  AppendString(out, fault.what());
  out += ", \"fault\": ";
  AppendString(out, FaultTag(fault.kind()));
  out += ", \"at\": ";
  AppendString(out, fault.quantity());
  out += "}";
  return out;
}

}  // namespace sepic
