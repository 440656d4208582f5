#include "design/ParseNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/numeric/Extended.h"
#include "platform/numeric/ExtendedPrecision.h"
#include "platform/numeric/PowersOfTen.h"

namespace sepic {
namespace {

// 2^64 = 18446744073709551616 > 10^19: nineteen digits always fit the integer.
constexpr int kMaxSignificantDigits = 19;
// A written exponent beyond this already decides the result (the extended range ends
// at 10^4932), so longer digit strings stop growing it.
constexpr std::int64_t kExponentSaturation = 100000;

// Reads the text from the start. Past the end it sees NUL, which fits no rule and so
// ends the number: nothing outside the text is touched.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  char Peek(std::size_t ahead = 0) const {
    return ahead < text_.size() - position_ ? text_[position_ + ahead] : '\0';
  }
  void Advance(std::size_t count = 1) { position_ += count; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

bool IsWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return static_cast<unsigned char>(c - '0') <= 9;
}
int DigitValue(char c) {
  return c - '0';
}

// The first "," reads as ".". Every comma may be taken as a point instead: the scan
// never passes a comma except as the number's point, so the first comma it meets is
// the text's first, and a later one meets a number that already has its point, which
// ends the number just as the unchanged comma would.
bool IsPoint(char c) {
  return c == '.' || c == ',';
}

double Signed(double magnitude, bool negative) {
  return negative ? -magnitude : magnitude;
}

bool StartsWith(const Cursor& cursor, const char (&word)[4]) {
  return cursor.Peek(0) == word[0] && cursor.Peek(1) == word[1] && cursor.Peek(2) == word[2];
}

// What the digits and the exponent say: value = significand * 10^scale.
struct Decimal {
  std::uint64_t significand = 0;
  std::int64_t scale = 0;            // the written exponent plus the point's position
  std::int64_t writtenExponent = 0;  // saturated at +-kExponentSaturation
};

// Reads the written exponent after an "e" or "E"; an "e" without digits is 0.
std::int64_t ReadExponent(Cursor& cursor) {
  cursor.Advance();
  bool negative = false;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    negative = cursor.Peek() == '-';
    cursor.Advance();
  }
  std::int64_t exponent = 0;
  for (char c = cursor.Peek(); IsDigit(c); cursor.Advance(), c = cursor.Peek()) {
    if (exponent < kExponentSaturation) exponent = exponent * 10 + DigitValue(c);
  }
  return negative ? -exponent : exponent;
}

// Reads digits with at most one point, then an optional exponent. False when no digit.
bool ReadDecimal(Cursor& cursor, Decimal& decimal) {
  bool anyDigit = false;
  bool seenPoint = false;
  std::int64_t pointShift = 0;  // point position relative to the first significant digit
  int taken = 0;
  for (char c = cursor.Peek();; cursor.Advance(), c = cursor.Peek()) {
    if (IsDigit(c)) {
      anyDigit = true;
      if (decimal.significand == 0 && c == '0') {
        if (seenPoint) --pointShift;  // a leading zero after the point
        continue;
      }
      if (!seenPoint) ++pointShift;
      if (taken < kMaxSignificantDigits) {
        decimal.significand = decimal.significand * 10 + static_cast<std::uint64_t>(DigitValue(c));
        ++taken;
      }
    } else if (IsPoint(c) && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return false;
  if (cursor.Peek() == 'e' || cursor.Peek() == 'E') decimal.writtenExponent = ReadExponent(cursor);
  decimal.scale = decimal.writtenExponent + pointShift - taken;
  return true;
}

// The extended product significand * 10^scale rounded to a double by the rules of
// the conversion; nothing when 10^scale or the product leaves the extended range.
std::optional<double> ScaleToDouble(std::uint64_t significand, std::int64_t scale) {
  if (scale > kMaxExtendedPowerOfTen || scale < -kMaxExtendedPowerOfTen) return std::nullopt;
  const int exponent = static_cast<int>(scale < 0 ? -scale : scale);
  const Extended digits = Extended::FromInteger(significand);
  const Extended power = NearestExtendedPowerOfTen(exponent);
  const Extended product = scale < 0 ? digits / power : digits * power;
  if (product.fault()) return std::nullopt;

  constexpr double kLargest = std::numeric_limits<double>::max();
  constexpr double kSmallest = std::numeric_limits<double>::denorm_min();  // 2^-1074
  // 2^1024: the first value the double store rounds to infinity no matter what.
  const Extended overflowThreshold = Extended::FromBits({kExtendedExponentBias + 1024, kExtendedIntegerBit});
  if (product >= overflowThreshold) return std::numeric_limits<double>::infinity();
  if (product > kLargest) return kLargest;
  if (product < kSmallest) return 0.0;
  return product.RoundToDouble();
}

}  // namespace

double ParseNumber(std::string_view text) {
  const ExtendedPrecisionGuard precision;
  Cursor cursor(text);
  while (IsWhiteSpace(cursor.Peek())) cursor.Advance();

  bool negative = false;
  bool explicitSign = false;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    negative = cursor.Peek() == '-';
    explicitSign = true;
    cursor.Advance();
  }
  if (explicitSign && StartsWith(cursor, "INF")) {
    return Signed(std::numeric_limits<double>::infinity(), negative);
  }
  if (explicitSign && StartsWith(cursor, "NAN")) {
    return std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
  }

  Decimal decimal;
  if (!ReadDecimal(cursor, decimal)) return Signed(0.0, negative);
  // A written exponent beyond the extended range decides the result by itself.
  if (decimal.writtenExponent > kMaxExtendedPowerOfTen) {
    return Signed(std::numeric_limits<double>::infinity(), negative);
  }
  if (decimal.writtenExponent < -kMaxExtendedPowerOfTen || decimal.significand == 0) {
    return Signed(0.0, negative);
  }
  const std::optional<double> magnitude = ScaleToDouble(decimal.significand, decimal.scale);
  if (!magnitude) return 0.0;  // the caught fault: plain zero, whatever the sign
  return Signed(*magnitude, negative);
}

}  // namespace sepic
