#include "platform/os/DeferredTermination.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace sepic {
namespace {

// The signals that ask the process to end and that a user, a terminal, a timer or
// another process sends. SIGKILL and SIGSTOP can't be held back; SIGTSTP only stops.
constexpr std::array kDeferredSignals{SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGALRM,
                                      SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU};

// Set by the recording handler, read once the critical step is over.
volatile std::sig_atomic_t arrived[kDeferredSignals.size()];

struct SavedActions {
  std::array<struct sigaction, kDeferredSignals.size()> deferred;
  struct sigaction fileSizeLimit;
};
SavedActions saved;

void RecordArrival(int signal) {
  for (std::size_t i = 0; i < kDeferredSignals.size(); ++i) {
    if (kDeferredSignals[i] == signal) arrived[i] = 1;
  }
}

}  // namespace

// Recording handlers rather than a blocked signal mask: the mask belongs to one
// thread, and a process-wide signal goes to any thread that doesn't block it. The
// window's toolkit runs threads of its own, which would take the signal and end the
// process in the middle of the step. An action is process-wide.
DeferredTermination::DeferredTermination() {
  struct sigaction record {};
  record.sa_handler = RecordArrival;
  record.sa_flags = SA_RESTART;
  sigfillset(&record.sa_mask);
  for (std::size_t i = 0; i < kDeferredSignals.size(); ++i) {
    arrived[i] = 0;
    ::sigaction(kDeferredSignals[i], nullptr, &saved.deferred[i]);
    // A signal the process ignores (nohup, a background job) stays ignored.
    if (saved.deferred[i].sa_handler != SIG_IGN) ::sigaction(kDeferredSignals[i], &record, nullptr);
  }
  // Ignored, a write beyond RLIMIT_FSIZE fails with EFBIG like any other failed write;
  // by default the signal would end the process and leave the temporary file behind.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &saved.fileSizeLimit);
}

DeferredTermination::~DeferredTermination() {
  ::sigaction(SIGXFSZ, &saved.fileSizeLimit, nullptr);
  for (std::size_t i = 0; i < kDeferredSignals.size(); ++i) {
    ::sigaction(kDeferredSignals[i], &saved.deferred[i], nullptr);
  }
  // Now with their own actions: the default one ends the process as the signal would have.
  for (std::size_t i = 0; i < kDeferredSignals.size(); ++i) {
    if (arrived[i] != 0) {
      arrived[i] = 0;
      ::raise(kDeferredSignals[i]);
    }
  }
}

}  // namespace sepic
