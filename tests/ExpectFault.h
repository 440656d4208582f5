#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/numeric/FloatingPointFault.h"

namespace sepic {

// Whether `statement()` throws FloatingPointFault of `kind` naming `quantity` ("" for
// a fault that names none). The failure says what happened instead.
template <typename Statement>
testing::AssertionResult FaultsAt(Statement statement, FaultKind kind, std::string_view quantity) {
  try {
    statement();
  } catch (const FloatingPointFault& fault) {
    if (fault.kind() == kind && fault.quantity() == quantity) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "fault \"" << fault.what() << "\" at \"" << fault.quantity() << "\", expected \""
           << FaultTag(kind) << "\" at \"" << quantity << "\"";
  }
  return testing::AssertionFailure() << "no fault, expected \"" << FaultTag(kind) << "\" at \"" << quantity
                                     << "\"";
}

}  // namespace sepic

// Expects `statement` to end in a fault of `kind` at `quantity`.
#define EXPECT_FAULT_AT(statement, kind, quantity) \
  EXPECT_TRUE(::sepic::FaultsAt([&] { statement; }, kind, quantity))
