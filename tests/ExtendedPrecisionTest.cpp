#include "platform/numeric/ExtendedPrecision.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "command/CalculateAndReport.h"
#include "design/ComputeDesign.h"
#include "design/ParseNumber.h"
#include "report/FormatGeneral.h"
#include "report/RoundToPlaces.h"
#include "tests/ExtendedPrecisionProbe.h"
#include "tests/FileBytes.h"

namespace sepic {
namespace {

#if defined(__x86_64__) || defined(__i386__)

// Runs `body` with the x87 unit at 53 bits, as a Windows thread made with CreateThread
// starts, and restores the control word afterwards.
template <typename Body>
void AtDoublePrecision(Body body) {
  const std::uint16_t saved = X87ControlWord();
  LoadX87ControlWord(static_cast<std::uint16_t>((saved & ~kPrecisionControlMask) | 0x0200));
  body();
  LoadX87ControlWord(saved);
}

TEST(ExtendedPrecisionGuard, TheCoreComputesBitForBitOnA53BitUnit) {
  const CoreOutcome expected = RunCore();
  ASSERT_EQ(expected.report, ReadBytes(std::filesystem::path(SEPIC_TEST_DATA_DIR) / "default-report.txt"));
  AtDoublePrecision([&] {
    ASSERT_FALSE(X87PrecisionIs64Bits());
    ASSERT_FALSE(LongDoubleKeeps64Bits()) << "the unit really computes at 53 bits here";
    EXPECT_EQ(RunCore(), expected);
    EXPECT_FALSE(X87PrecisionIs64Bits()) << "the caller's setting is given back";
  });
}

TEST(ExtendedPrecisionGuard, SetsSixtyFourBitsOnlyWhileItLives) {
  AtDoublePrecision([] {
    {
      const ExtendedPrecisionGuard guard;
      EXPECT_TRUE(X87PrecisionIs64Bits());
      EXPECT_TRUE(LongDoubleKeeps64Bits());
    }
    EXPECT_FALSE(X87PrecisionIs64Bits());
  });
  EXPECT_TRUE(X87PrecisionIs64Bits()) << "main() runs at 64 bits";
}

#endif

}  // namespace
}  // namespace sepic
