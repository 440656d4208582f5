// ParseNumber on arbitrary bytes: never reads outside the text, never throws, and a
// finite result survives FormatGeneral -> ParseNumber -> FormatGeneral unchanged.
//
// One text is the exception, by the rules of both operations: the four largest doubles
// (1.7976931348623151E308 and up) round at 15 digits to 1.79769313486232E308, which
// lies above 2^1024 and so reads back as an infinity (see RoundTripRegressionTest).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "design/ParseNumber.h"
#include "fuzz/FuzzSupport.h"
#include "report/FormatGeneral.h"

namespace {

// Parses from a heap block of exactly the text's size, so AddressSanitizer reports a
// read of even one byte past the end (or before the start).
double ParseExactCopy(const char* bytes, std::size_t size) {
  const std::unique_ptr<char[]> copy(new char[size]);
  if (size != 0) std::memcpy(copy.get(), bytes, size);
  try {
    return sepic::ParseNumber(std::string_view(copy.get(), size));
  } catch (...) {
    sepic::fuzz::Require(false, "ParseNumber never throws", std::string(bytes, size));
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using sepic::fuzz::Require;
  const double x = ParseExactCopy(reinterpret_cast<const char*>(data), size);
  if (!std::isfinite(x)) return 0;

  const std::string text = sepic::fuzz::AsciiBytes(sepic::FormatGeneral(x, u'.'));
  const double again = ParseExactCopy(text.data(), text.size());
  if (std::isinf(again)) {
    const long double written = std::strtold(text.c_str(), nullptr);
    Require(std::fabs(written) >= 0x1p1024L && std::signbit(again) == std::signbit(x),
            "only a text at or above 2^1024 reads back as an infinity of its sign", text);
    return 0;
  }
  const std::string textAgain = sepic::fuzz::AsciiBytes(sepic::FormatGeneral(again, u'.'));
  Require(textAgain == text, "FormatGeneral(ParseNumber(FormatGeneral(x))) == FormatGeneral(x)",
          text + " -> " + textAgain);
  return 0;
}
