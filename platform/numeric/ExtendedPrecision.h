#pragma once

#include <cstdint>

namespace sepic {

// The x87 unit's precision control decides how many significand bits every long
// double operation keeps. Our arithmetic assumes 64 (the Extended type), but not every
// thread starts there: Windows starts threads made with CreateThread at 53 bits, and
// only the C runtime's own start-up (main, std::thread) resets it to 64. A 53-bit
// thread computes plausible but different numbers, so the core's entry points hold a
// guard that sets 64 bits for their duration and gives the caller's setting back.
// Elsewhere than x86 there is no x87 unit and the guard does nothing.

#if defined(__x86_64__) || defined(__i386__)
inline std::uint16_t X87ControlWord() {
  std::uint16_t word;
  __asm__ volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

inline void LoadX87ControlWord(std::uint16_t word) {
  __asm__ volatile("fldcw %0" : : "m"(word) : "memory");
}

// Bits 8-9 of the control word: 00 = 24 bits, 10 = 53 bits, 11 = 64 bits.
inline constexpr std::uint16_t kPrecisionControlMask = 0x0300;
inline constexpr std::uint16_t kPrecision64Bits = 0x0300;

// True when long double operations on this thread keep the full 64-bit significand.
// Read from the unit itself: the C runtime's _controlfp reports 64 bits even on a
// 53-bit thread.
inline bool X87PrecisionIs64Bits() {
  return (X87ControlWord() & kPrecisionControlMask) == kPrecision64Bits;
}

// Out of line on purpose: a call is a point the compiler does not move the guarded
// arithmetic across.
class ExtendedPrecisionGuard {
 public:
  ExtendedPrecisionGuard();   // sets 64 bits and checks that the unit took them
  ~ExtendedPrecisionGuard();  // gives back the caller's control word
  ExtendedPrecisionGuard(const ExtendedPrecisionGuard&) = delete;
  ExtendedPrecisionGuard& operator=(const ExtendedPrecisionGuard&) = delete;

 private:
  std::uint16_t saved_;
};
#else
inline bool X87PrecisionIs64Bits() {
  return true;
}

// Declared like the x87 one (a user-provided destructor), so that a guard that does
// nothing is not reported as an unused variable.
class ExtendedPrecisionGuard {
 public:
  ExtendedPrecisionGuard() {}
  ~ExtendedPrecisionGuard() {}
  ExtendedPrecisionGuard(const ExtendedPrecisionGuard&) = delete;
  ExtendedPrecisionGuard& operator=(const ExtendedPrecisionGuard&) = delete;
};
#endif

}  // namespace sepic
