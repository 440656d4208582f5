#pragma once

#include <array>
#include <cstddef>

namespace sepic {

// Checks on a table of named members (kInputFields, kResultFields), for static_assert:
// every row has a name and a member, and no member has two rows. A row left out of a
// table of stated size is all null, so it fails the first check.
template <typename Row, std::size_t N>
constexpr bool EveryRowNamed(const std::array<Row, N>& rows) {
  for (const Row& row : rows) {
    if (row.name == nullptr || row.name[0] == '\0' || row.member == nullptr) return false;
  }
  return true;
}

template <typename Row, std::size_t N>
constexpr bool EachMemberOnce(const std::array<Row, N>& rows) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (rows[i].member == rows[j].member) return false;
    }
  }
  return true;
}

}  // namespace sepic
