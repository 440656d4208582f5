#include "platform/os/DeferredTermination.h"

#include <windows.h>

#include <atomic>

namespace sepic {
namespace {

// The console's Ctrl+C, Ctrl+Break and close requests that arrived while held back.
std::atomic<DWORD> heldRequest{0};
std::atomic<bool> holding{false};
constexpr DWORD kNoRequest = 0;
// The exit status of a console program ended by Ctrl+C (STATUS_CONTROL_C_EXIT).
constexpr UINT kInterruptedStatus = 0xC000013A;

// Runs on a thread of its own that Windows starts for the event. While the report is
// being written the request waits; otherwise the next handler (the default one ends
// the process) takes it.
BOOL WINAPI HoldRequest(DWORD event) {
  if (!holding.load()) return FALSE;
  heldRequest.store(event + 1);
  return TRUE;
}

}  // namespace

// A file-size limit does not exist on Windows; only the console's requests to end the
// process are held back.
DeferredTermination::DeferredTermination() {
  heldRequest.store(kNoRequest);
  holding.store(true);
  ::SetConsoleCtrlHandler(&HoldRequest, TRUE);
}

DeferredTermination::~DeferredTermination() {
  holding.store(false);
  ::SetConsoleCtrlHandler(&HoldRequest, FALSE);
  if (heldRequest.load() != kNoRequest) ::ExitProcess(kInterruptedStatus);
}

}  // namespace sepic
