#include "core/io/interrupt_cleanup.h"

#include <unistd.h>

#include <atomic>
#include <cstddef>

namespace trv {

namespace {

// Far more than one run stages; a run of every output a command may name
// stages about ten.
constexpr std::size_t kSlots = 256;
std::atomic<const char*> tracked[kSlots];
static_assert(std::atomic<const char*>::is_always_lock_free,
              "a signal handler may read only lock-free atomics");

extern "C" void RemoveAndEnd(int signal) {
  for (auto& slot : tracked)
    if (const char* path = slot.load()) unlink(path);
  // Ended as the signal ends a program, so the caller sees which one.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  raise(signal);
}

}  // namespace

void TrackStagedFile(const char* path) {
  for (auto& slot : tracked) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, path)) return;
  }
}

void UntrackStagedFile(const char* path) {
  for (auto& slot : tracked) {
    const char* expected = path;
    if (slot.compare_exchange_strong(expected, nullptr)) return;
  }
}

void RemoveStagedFilesOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  sigemptyset(&action.sa_mask);
  // The other signal waits while the files are removed.
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction previous {};
    // A signal ignored when the program started (a background job) stays ignored.
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

InterruptsHeld::InterruptsHeld() {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGINT);
  sigaddset(&held, SIGTERM);
  sigprocmask(SIG_BLOCK, &held, &saved_);
}

InterruptsHeld::~InterruptsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace trv
