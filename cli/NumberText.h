#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sepic::cli {

// An option's number: the whole text a finite double as std::from_chars reads it (a
// leading '+' allowed), else nothing.
//   Ex: "5e3" -> 5000   "+2" -> 2   "1e400", "nan", "5 V", "" -> nothing
std::optional<double> StrictNumber(std::string_view text);

// An option's count: the whole text a whole number that fits 64 bits, else nothing.
//   Ex: "50" -> 50   "1.5", "-1", "1e9", "" -> nothing
std::optional<std::uint64_t> StrictCount(std::string_view text);

}  // namespace sepic::cli
