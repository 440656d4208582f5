#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "platform/os/SystemFileSystem.h"

namespace sepic {
namespace {

std::atomic<int> alarmsSeen{0};

void CountAlarm(int) {
  alarmsSeen.fetch_add(1, std::memory_order_relaxed);
}

// A byte pattern with a period (prime) that no write or read size lines up with.
constexpr unsigned kPatternPeriod = 251;
constexpr std::size_t kChunkSize = kPatternPeriod * 4096;
constexpr int kWantedAlarms = 50;
constexpr int kMaxChunks = 2000;

// A pipe fills after 64 KiB, so each large write blocks; a timer signal without
// SA_RESTART then cuts it short (a partial count) or fails it with EINTR. Every
// byte must still arrive, once and in order.
TEST(SystemFileSystemTest, WriteDeliversEveryByteThroughInterruptedWrites) {
  std::string chunk(kChunkSize, '\0');
  for (std::size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i % kPatternPeriod);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);

  // The reader thread never takes the signal, so only the writes are interrupted.
  sigset_t alarmOnly;
  sigemptyset(&alarmOnly);
  sigaddset(&alarmOnly, SIGALRM);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &alarmOnly, nullptr), 0);
  std::size_t received = 0;
  bool inOrder = true;
  std::thread reader([&] {
    char buffer[4093];
    unsigned expected = 0;
    while (true) {
      const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
      if (count == 0 || (count < 0 && errno != EINTR)) break;
      for (ssize_t i = 0; i < count; ++i) {
        if (static_cast<unsigned char>(buffer[i]) != expected) inOrder = false;
        expected = (expected + 1) % kPatternPeriod;
      }
      if (count > 0) received += static_cast<std::size_t>(count);
    }
  });
  ASSERT_EQ(::pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr), 0);

  struct sigaction counting {
  }, previous{};
  counting.sa_handler = CountAlarm;
  ASSERT_EQ(::sigaction(SIGALRM, &counting, &previous), 0);
  const itimerval often{{0, 200}, {0, 200}}, stopped{};
  alarmsSeen = 0;
  ASSERT_EQ(::setitimer(ITIMER_REAL, &often, nullptr), 0);

  std::size_t sent = 0;
  std::string failure;
  for (int written = 0; written < kMaxChunks && alarmsSeen.load() < kWantedAlarms && failure.empty();
       ++written) {
    failure = SystemFileSystem().Write(pipeEnds[1], chunk);
    if (failure.empty()) sent += chunk.size();
  }

  ::setitimer(ITIMER_REAL, &stopped, nullptr);
  ::sigaction(SIGALRM, &previous, nullptr);
  ::close(pipeEnds[1]);
  reader.join();
  ::close(pipeEnds[0]);

  EXPECT_EQ(failure, "");
  EXPECT_EQ(received, sent);
  EXPECT_TRUE(inOrder);
}

}  // namespace
}  // namespace sepic
