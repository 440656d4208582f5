// Times two commands whole-process, taking them in turn: A, B, A, B, ... so that a
// change in the machine's load weighs on both alike. Each run's wall time counts from
// just before the process is spawned to just after it has been reaped. Prints the
// median of each in microseconds, "A B", on one line.
//   usage: pairtime RUNS COMMAND_A... -- COMMAND_B...
// The commands' standard output goes to /dev/null; a command that fails ends the
// timing with its status.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

// Runs argv once with stdout on /dev/null; the wall time in microseconds, or -1.
double TimeOneRun(char* const* argv, const posix_spawn_file_actions_t& actions) {
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  char** separator = std::find_if(argv, argv + argc, [](const char* a) { return std::strcmp(a, "--") == 0; });
  const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
  if (runs <= 0 || argc < 5 || separator == argv + argc || separator == argv + 2 ||
      separator + 1 == argv + argc) {
    std::fputs("usage: pairtime RUNS COMMAND_A... -- COMMAND_B...\n", stderr);
    return 2;
  }
  *separator = nullptr;  // ends command A's argv
  char* const* commands[] = {argv + 2, separator + 1};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<double> times[2];
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const double micros = TimeOneRun(commands[which], actions);
      if (micros < 0) {
        std::fprintf(stderr, "pairtime: %s failed\n", commands[which][0]);
        return 1;
      }
      times[which].push_back(micros);
    }
  }
  std::printf("%.1f %.1f\n", Median(times[0]), Median(times[1]));
  return 0;
}
