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
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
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
  using Result = std::common_comparison_category_t<decltype(x.first <=> y.first), decltype(x.second <=> y.second)>;
  if (const Result first = x.first <=> y.first; first != 0) return first;
  return Result(x.second <=> y.second);
}
}  // namespace sepic

namespace std {
// The shortest text that reads back to the same double, in fixed or scientific form,
// whichever is shorter (fixed on a tie), as std::to_chars(first, last, value) prints
// it. Fixed integers are printed exactly ("%.0f": 697336818189303424, not the shortest
// digits padded with zeros).
inline to_chars_result to_chars(char* first, char* last, double value) {
  char scientific[40];
  int precision = 0;
  for (; precision < 17; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
  // scientific is [-]d[.ddd]e(+|-)XX; split it into sign, digits and exponent.
  const char* text = scientific;
  const bool negative = *text == '-';
  if (negative) ++text;
  char digits[24];
  int count = 0;
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  const int exponent = std::atoi(p + 1);
  // Fixed form.
  char fixed[400];
  int fixedLength = 0;
  if (negative) fixed[fixedLength++] = '-';
  if (exponent >= count - 1) {
    fixedLength += std::snprintf(fixed + fixedLength, sizeof fixed - fixedLength, "%.0f", negative ? -value : value);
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
  const int scientificLength = static_cast<int>(std::strlen(scientific));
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
