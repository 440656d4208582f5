#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace sepic::fuzz {

// Stops the run when a property fails; libFuzzer then keeps the input as a crash.
inline void Require(bool holds, const char* property, const std::string& detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "\nproperty violated: %s\n%s\n", property, detail.c_str());
  std::abort();
}

// A rendered number as 8-bit text; every character must be ASCII.
inline std::string AsciiBytes(const std::u16string& text) {
  std::string bytes;
  for (const char16_t c : text) {
    Require(c < 0x80, "rendered number is ASCII");
    bytes += static_cast<char>(c);
  }
  return bytes;
}

}  // namespace sepic::fuzz
