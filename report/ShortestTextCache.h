#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace sepic {

// The shortest texts of the doubles written lately, kept by their bits, for output that
// prints the same figures again and again: a sweep prints one source voltage for a whole
// load axis, and the same loads, and what follows from the load alone, at every source
// voltage. Copying a kept text costs a tenth of converting the double again. What it
// writes is std::to_chars(first, last, value)'s text, whether kept or not.
// Holds kSlots texts in one block allocated once (640 KiB); not thread-safe.
//   Ex: Write(out, 0.1) -> "0.1" (converted and kept), again -> "0.1" (copied)
class ShortestTextCache {
 public:
  // The longest text: "-2.2250738585072014e-308".
  static constexpr std::size_t kTextSize = 24;

  ShortestTextCache();

  // Writes the shortest text of a finite `value` at `out`, which has room for
  // kTextSize characters; returns its end.
  char* Write(char* out, double value);

 private:
  // A power of two: room for several load axes' worth of figures, few of them sharing a slot.
  static constexpr int kSlotBits = 14;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

  struct Slot {
    std::uint64_t bits = 0;
    std::uint8_t size = 0;  // 0: empty (no text is empty)
    char text[kTextSize];
  };
  std::unique_ptr<Slot[]> slots_;
};

}  // namespace sepic
