#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

#include "platform/numeric/Extended.h"
#include "tests/CaseName.h"
#include "tests/ExpectFault.h"
#include "tests/ExtendedPrinting.h"

namespace sepic {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
const Extended kMaxExtended = Extended::FromBits({0x7ffe, 0xffffffffffffffff});

// 2^exponent, for exponents far outside the double range too.
Extended PowerOfTwo(int exponent) {
  return Extended::FromBits(
      {static_cast<std::uint16_t>(kExtendedExponentBias + exponent), kExtendedIntegerBit});
}

enum class Op { Add, Sub, Mul, Div };

Extended Apply(Op op, Extended a, Extended b) {
  switch (op) {
    case Op::Add:
      return a + b;
    case Op::Sub:
      return a - b;
    case Op::Mul:
      return a * b;
    case Op::Div:
      return a / b;
  }
  return a;
}

struct FaultCase {
  const char* what;
  Op op;
  Extended a, b;
  std::optional<FaultKind> fault;
};

// Test lists show the row, not the bytes of the record.
void PrintTo(const FaultCase& row, std::ostream* out) {
  *out << row.what;
}

class ExtendedFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ExtendedFaults, RaisesExactlyWhereTheX87Would) {
  const FaultCase& c = GetParam();
  const Extended result = Apply(c.op, c.a, c.b);
  EXPECT_EQ(result.fault(), c.fault) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedFaults,
    testing::Values(FaultCase{"1/0", Op::Div, 1, 0, FaultKind::ZeroDivide},
                    FaultCase{"-1/-0", Op::Div, -1, -0.0, FaultKind::ZeroDivide},
                    FaultCase{"denormal/0", Op::Div, 4.9e-324, 0, FaultKind::ZeroDivide},
                    FaultCase{"0/0", Op::Div, 0, 0, FaultKind::Invalid},
                    FaultCase{"inf/inf", Op::Div, kInf, -kInf, FaultKind::Invalid},
                    FaultCase{"0*inf", Op::Mul, 0, kInf, FaultKind::Invalid},
                    FaultCase{"-inf*0", Op::Mul, -kInf, 0, FaultKind::Invalid},
                    FaultCase{"inf-inf", Op::Sub, kInf, kInf, FaultKind::Invalid},
                    FaultCase{"inf+-inf", Op::Add, kInf, -kInf, FaultKind::Invalid},
                    FaultCase{"max*2", Op::Mul, kMaxExtended, 2, FaultKind::Overflow},
                    FaultCase{"max+max", Op::Add, kMaxExtended, kMaxExtended, FaultKind::Overflow},
                    FaultCase{"1/tiny", Op::Div, PowerOfTwo(13000), PowerOfTwo(-13000), FaultKind::Overflow},
                    FaultCase{"inf/0", Op::Div, kInf, 0, std::nullopt},
                    FaultCase{"inf+inf", Op::Add, kInf, kInf, std::nullopt},
                    FaultCase{"inf*2", Op::Mul, kInf, 2, std::nullopt},
                    FaultCase{"nan/0", Op::Div, kNan, 0, std::nullopt},
                    FaultCase{"0*nan", Op::Mul, 0, kNan, std::nullopt},
                    FaultCase{"nan-inf", Op::Sub, kNan, kInf, std::nullopt},
                    FaultCase{"underflow", Op::Mul, PowerOfTwo(-13000), PowerOfTwo(-13000), std::nullopt},
                    FaultCase{"double max squared", Op::Mul, DBL_MAX, DBL_MAX, std::nullopt}),
    CaseName());

TEST(Extended, ComputesInExtendedPrecision) {
  // 1 + 2^-60 is lost in a double but kept by the 64-bit significand.
  const Extended sum = Extended(1.0) + std::ldexp(1.0, -60);
  EXPECT_EQ((sum - 1.0).bits(), PowerOfTwo(-60).bits());
}

TEST(Extended, LeftOperandFaultWinsWhateverTheEvaluationOrder) {
  const Extended zeroDivide = Extended(1.0) / 0.0;
  const Extended invalid = Extended(0.0) / 0.0;
  EXPECT_EQ((zeroDivide + invalid).fault(), FaultKind::ZeroDivide);
  EXPECT_EQ((invalid * zeroDivide).fault(), FaultKind::Invalid);
  EXPECT_EQ((Extended(1.0) + invalid).fault(), FaultKind::Invalid);
}

TEST(StoreDouble, OverflowsOnlyBeyondWhatRoundsToTheLargestDouble) {
  // Both sums are exact: DBL_MAX has 53 significant bits, the extended format 64.
  const Extended halfUlpAboveMax = Extended(DBL_MAX) + std::ldexp(1.0, 970);
  EXPECT_EQ(StoreDouble(Extended(DBL_MAX) + std::ldexp(1.0, 960), "x"), DBL_MAX);
  EXPECT_EQ(StoreDouble(Extended(-DBL_MAX), "x"), -DBL_MAX);
  EXPECT_FAULT_AT(StoreDouble(halfUlpAboveMax, "Pcp"), FaultKind::Overflow, "Pcp");
  EXPECT_STREQ(FaultMessage(FaultKind::Overflow, Language::English), "Floating point overflow");
}

TEST(StoreDouble, PassesNonFiniteValuesAndUnderflowsQuietly) {
  EXPECT_EQ(StoreDouble(Extended(kInf), "x"), kInf);
  EXPECT_TRUE(std::isnan(StoreDouble(Extended(kNan), "x")));
  EXPECT_EQ(StoreDouble(PowerOfTwo(-1330), "x"), 0.0);
  EXPECT_EQ(StoreDouble(PowerOfTwo(-1074), "x"), std::ldexp(1.0, -1074));
}

TEST(StoreDouble, ThrowsACarriedFaultWithItsMessageAndQuantity) {
  struct Row {
    Extended value;
    FaultKind kind;
    const char* message;
  };
  const Row rows[] = {{Extended(1.0) / 0.0, FaultKind::ZeroDivide, "Floating point division by zero"},
                      {Extended(0.0) / 0.0, FaultKind::Invalid, "Invalid floating point operation"},
                      {kMaxExtended * 2.0, FaultKind::Overflow, "Floating point overflow"}};
  for (const Row& row : rows) {
    EXPECT_FAULT_AT(StoreDouble(row.value, "Ai_min"), row.kind, "Ai_min") << row.message;
    EXPECT_STREQ(FaultMessage(row.kind, Language::English), row.message);
  }
}

}  // namespace
}  // namespace sepic
