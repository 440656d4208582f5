#include <windows.h>

#include <gtest/gtest.h>

#include <exception>
#include <optional>

#include "platform/numeric/ExtendedPrecision.h"
#include "tests/ExtendedPrecisionProbe.h"

namespace sepic {
namespace {

// What a thread made with CreateThread found and computed.
struct ThreadRun {
  bool startedAt64Bits = true;
  bool keeps64BitsOutsideTheCore = true;
  std::optional<CoreOutcome> outcome;
  bool endedAt64Bits = true;
};

DWORD WINAPI RunOnSystemThread(void* parameter) {
  auto& run = *static_cast<ThreadRun*>(parameter);
  run.startedAt64Bits = X87PrecisionIs64Bits();
  run.keeps64BitsOutsideTheCore = LongDoubleKeeps64Bits();
  try {
    run.outcome = RunCore();
  } catch (const std::exception&) {
    run.outcome.reset();
  }
  run.endedAt64Bits = X87PrecisionIs64Bits();
  return 0;
}

// Windows starts such a thread at 53 bits, and the C runtime, which resets the unit
// for main() and std::thread, never sees it. The core must compute the same bits there.
TEST(CreateThreadPrecision, TheCoreComputesOnASystemThreadAsOnTheMainThread) {
  const CoreOutcome expected = RunCore();

  ThreadRun run;
  const HANDLE thread = ::CreateThread(nullptr, 0, &RunOnSystemThread, &run, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_EQ(::WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  ::CloseHandle(thread);

  EXPECT_FALSE(run.startedAt64Bits) << "the trap this test is about: the thread starts at 53 bits";
  EXPECT_FALSE(run.keeps64BitsOutsideTheCore);
  ASSERT_TRUE(run.outcome.has_value());
  EXPECT_TRUE(*run.outcome == expected);
  EXPECT_FALSE(run.endedAt64Bits) << "the thread's own setting is given back";
}

}  // namespace
}  // namespace sepic
