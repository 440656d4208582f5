/*
 * A direct-mapped cache of converted numbers: a double's bits pick one slot, a match is copied
 * out, and any other value is converted and replaces what the slot held.
 */
#include "report/ShortestTextCache.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace sepic {

ShortestTextCache::ShortestTextCache() : slots_(new Slot[kSlots]()) {}

char* ShortestTextCache::Write(char* out, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // Fibonacci hashing: the top bits of the product spread nearby doubles apart.
  Slot& slot = slots_[(bits * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits)];
  // The size test keeps 0.0, whose bits are all zero, from matching an unused slot.
  if (slot.size != 0 && slot.bits == bits) {
    std::memcpy(out, slot.text, kTextSize);
    return out + slot.size;
  }
  char* const end = std::to_chars(out, out + kTextSize, value).ptr;
  slot.bits = bits;
  slot.size = static_cast<std::uint8_t>(end - out);
  std::memcpy(slot.text, out, static_cast<std::size_t>(end - out));
  return end;
}

}  // namespace sepic
