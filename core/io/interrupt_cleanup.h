#pragma once
// Staged files that a signal ending the program must not leave behind. A run
// stages its outputs in temporary files (core/io/run_outputs.h) and removes
// them when it fails; SIGINT or SIGTERM would end the program before that
// cleanup, so the staged names are also kept in a fixed table a signal handler
// can read, and the handler removes them before the program ends as the
// signal would have ended it.
//
// This is process-wide on purpose: a signal handler receives no context.

#include <signal.h>

namespace trv {

// Adds a staged file's name, or takes it off again. The text must stay as it
// is until it is taken off. When the table is full (hundreds of staged files
// at once) the name is not kept, and only a signal would leave that file.
void TrackStagedFile(const char* path);
void UntrackStagedFile(const char* path);

// Makes SIGINT and SIGTERM remove every tracked file before the program ends.
void RemoveStagedFilesOnInterrupt();

// Holds SIGINT and SIGTERM back while alive (a run's outputs being renamed
// into place), delivering them when it ends.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace trv
