/*
 * Reads option values with std::from_chars, so the process locale plays no part.
 */
#include "cli/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sepic::cli {

std::optional<double> StrictNumber(std::string_view text) {
  // std::from_chars takes no '+', so one is dropped; "+-2" keeps its plus and is refused.
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping short of the end refuses trailing text: "5V" ends after the 5.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> StrictCount(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace sepic::cli
