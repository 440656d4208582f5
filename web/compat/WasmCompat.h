// Force-included into every file of the WebAssembly build (and only there): supplies
// the few C++20 library pieces that emscripten's bundled libc++ 13 lacks (std::bit_cast,
// pairs' <=>, std::to_chars and std::from_chars for double), so that the core compiles
// unchanged. Each piece steps aside where the library has its own.
#pragma once

#ifdef __cplusplus

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <string>
#include <utility>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION < 14000
// Three-way comparison of pairs, member by member. In namespace sepic, where the
// core's one pair comparison finds it.
namespace sepic {
template <class A, class B>
constexpr auto operator<=>(const std::pair<A, B>& x, const std::pair<A, B>& y) {
  using Result =
      std::common_comparison_category_t<decltype(x.first <=> y.first), decltype(x.second <=> y.second)>;
  if (const Result first = x.first <=> y.first; first != 0) return first;
  return Result(x.second <=> y.second);
}
}  // namespace sepic

// The pieces of the shortest round-trip text below.
namespace sepic::wasm_compat {

// A decimal d.ddd x 10^exponent: its significant digits as ASCII, and the exponent.
struct Decimal {
  char digits[24];
  int count;
  int exponent;
};

// `magnitude` (finite, not negative) rounded to `count` significant digits, as printf's
// %.*e rounds it (correctly).
//   Ex: Rounded(1234.5, 2) -> {"12", 2, 3}
inline Decimal Rounded(double magnitude, int count) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
  Decimal d{};
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

// The decimal of the same number of digits one unit in the last digit above `d`
// (direction > 0) or below it.
//   Ex: Nudged({"99", 2, 0}, 1) -> {"10", 2, 1}   Nudged({"10", 2, 0}, -1) -> {"99", 2, -1}
inline Decimal Nudged(Decimal d, int direction) {
  int i = d.count - 1;
  if (direction > 0) {
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';
      ++d.exponent;
    }
  } else {
    while (d.digits[i] == '0') d.digits[i--] = '9';  // the leading digit is never 0
    --d.digits[i];
    if (d.digits[0] == '0') {
      std::memmove(d.digits, d.digits + 1, static_cast<size_t>(d.count - 1));
      d.digits[d.count - 1] = '9';
      --d.exponent;
    }
  }
  return d;
}

// `d` in printf's %e form ([-]d[.ddd]e(+|-)XX) into `out`; returns its length.
//   Ex: Scientific({"125", 3, -7}, true, out) -> "-1.25e-07"
inline int Scientific(const Decimal& d, bool negative, char* out) {
  int n = 0;
  if (negative) out[n++] = '-';
  out[n++] = d.digits[0];
  if (d.count > 1) out[n++] = '.';
  for (int i = 1; i < d.count; ++i) out[n++] = d.digits[i];
  n += std::snprintf(out + n, 8, "e%c%02d", d.exponent < 0 ? '-' : '+',
                     d.exponent < 0 ? -d.exponent : d.exponent);
  return n;
}

// The fewest significant digits that read back to `magnitude`, the closest to it of
// those: at each count the correctly rounded decimal, or else its neighbour on the
// other side of `magnitude` (just above a power of two the gap below is half the gap
// above, so the rounded one can fall outside while its neighbour reads back).
//   Ex: Shortest(0.1) -> {"1", 1, -1}   Shortest(0x1p-1017) -> {"7120236347223045", 16, -307}
inline Decimal Shortest(double magnitude) {
  char text[40];
  for (int count = 1; count < 17; ++count) {
    const Decimal rounded = Rounded(magnitude, count);
    Scientific(rounded, false, text);
    const double back = std::strtod(text, nullptr);
    if (back == magnitude) return rounded;
    const Decimal other = Nudged(rounded, back < magnitude ? 1 : -1);
    Scientific(other, false, text);
    if (std::strtod(text, nullptr) == magnitude) return other;
  }
  return Rounded(magnitude, 17);
}

}  // namespace sepic::wasm_compat

namespace std {
// The shortest text that reads back to the same double, in fixed or scientific form,
// whichever is shorter (fixed on a tie), as std::to_chars(first, last, value) prints
// it. Fixed integers are printed exactly ("%.0f": 697336818189303424, not the shortest
// digits padded with zeros). A value that is not finite reads "inf", "-inf", "nan" or
// "-nan" (the sign bit's), as the standard library writes them.
inline to_chars_result to_chars(char* first, char* last, double value) {
  if (!std::isfinite(value)) {
    const char* word =
        std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan") : (value < 0 ? "-inf" : "inf");
    const size_t size = std::strlen(word);
    if (static_cast<size_t>(last - first) < size) return {last, errc::value_too_large};
    std::memcpy(first, word, size);
    return {first + size, errc{}};
  }
  const bool negative = std::signbit(value);
  const sepic::wasm_compat::Decimal shortest = sepic::wasm_compat::Shortest(std::fabs(value));
  const char* const digits = shortest.digits;
  const int count = shortest.count;
  const int exponent = shortest.exponent;
  char scientific[40];
  const int scientificLength = sepic::wasm_compat::Scientific(shortest, negative, scientific);
  // Fixed form.
  char fixed[400];
  int fixedLength = 0;
  if (negative) fixed[fixedLength++] = '-';
  if (exponent >= count - 1) {
    fixedLength += std::snprintf(fixed + fixedLength, sizeof fixed - fixedLength, "%.0f", std::fabs(value));
  } else if (exponent >= 0) {
    for (int i = 0; i < count; ++i) {
      if (i == exponent + 1) fixed[fixedLength++] = '.';
      fixed[fixedLength++] = digits[i];
    }
  } else {
    fixed[fixedLength++] = '0';
    fixed[fixedLength++] = '.';
    for (int i = 0; i < -exponent - 1; ++i) fixed[fixedLength++] = '0';
    for (int i = 0; i < count; ++i) fixed[fixedLength++] = digits[i];
  }
  const char* chosen = fixedLength <= scientificLength ? fixed : scientific;
  const int length = fixedLength <= scientificLength ? fixedLength : scientificLength;
  if (last - first < length) return {last, errc::value_too_large};
  std::memcpy(first, chosen, static_cast<size_t>(length));
  return {first + length, errc{}};
}

// With a format and a precision: as printf's %.*g, %.*f, %.*e or %.*a.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  const char* pattern = format == chars_format::fixed        ? "%.*f"
                        : format == chars_format::scientific ? "%.*e"
                        : format == chars_format::hex        ? "%.*a"
                                                             : "%.*g";
  const int length = std::snprintf(nullptr, 0, pattern, precision, value);
  if (length < 0 || last - first < length) return {last, errc::value_too_large};
  string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, precision, value);
  std::memcpy(first, text.data(), static_cast<size_t>(length));
  return {first + length, errc{}};
}

// Reads a double in the general format as std::from_chars does: an optional "-" (no
// "+", no white space), then digits with an optional "." and exponent, or "inf",
// "infinity", "nan", "nan(...)" in any case; no hexadecimal. The longest such prefix
// is converted with strtod (correctly rounded); out of range leaves `value` alone.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const auto digit = [&](const char* q) { return q != last && *q >= '0' && *q <= '9'; };
  const auto matchWord = [&](const char* q, const char* word) {
    for (; *word != '\0'; ++q, ++word) {
      if (q == last || (*q | 0x20) != *word) return static_cast<const char*>(nullptr);
    }
    return q;
  };
  const char* end = nullptr;
  if (const char* q = matchWord(p, "inf")) {
    const char* longer = matchWord(q, "inity");
    end = longer != nullptr ? longer : q;
  } else if (const char* n = matchWord(p, "nan")) {
    end = n;
    if (n != last && *n == '(') {
      const char* q = n + 1;
      while (q != last && (digit(q) || *q == '_' || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z'))) ++q;
      if (q != last && *q == ')') end = q + 1;
    }
  } else {
    const char* q = p;
    bool any = false;
    while (digit(q)) ++q, any = true;
    if (q != last && *q == '.') {
      ++q;
      while (digit(q)) ++q, any = true;
    }
    if (!any) return {first, errc::invalid_argument};
    end = q;
    if (q != last && (*q == 'e' || *q == 'E')) {
      const char* e = q + 1;
      if (e != last && (*e == '+' || *e == '-')) ++e;
      if (digit(e)) {
        while (digit(e)) ++e;
        end = e;
      }
    }
  }
  const string text(first, end);
  char* stop = nullptr;
  errno = 0;
  const double result = std::strtod(text.c_str(), &stop);
  if (errno == ERANGE && (result == HUGE_VAL || result == -HUGE_VAL || result == 0)) {
    return {end, errc::result_out_of_range};
  }
  value = result;
  return {end, errc{}};
}
}  // namespace std
#endif

#endif  // __cplusplus
