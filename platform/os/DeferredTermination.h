#pragma once

namespace sepic {

// Holds back, while it lives, the requests from outside to end the process (an
// interrupt from the terminal, a kill, a hang-up and the like), so that a short
// critical step such as writing and renaming the report can finish or clean up. A
// request that arrives meanwhile takes effect when the object goes, with its usual
// outcome (the process ends by that signal, or its handler runs). While it lives, a
// write beyond the file-size limit also fails with an error instead of ending the
// process. Keep it short: it covers a few system calls, never a wait for the user.
// One at a time per process.
class DeferredTermination {
 public:
  DeferredTermination();
  ~DeferredTermination();
  DeferredTermination(const DeferredTermination&) = delete;
  DeferredTermination& operator=(const DeferredTermination&) = delete;
};

}  // namespace sepic
