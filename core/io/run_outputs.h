#pragma once
// The run-output set: the one place that knows every file a run writes.
//
// Every output of a run (report, points, script, coordinate and exchange
// files, a picture, --output results, point exports) is declared to the set
// before anything is written, together with the files the run reads
// (core/io/run_files.h). Each declaration is checked at once: no output may
// be an input or another output, and a file that is there and read-only is not
// replaced; the refusal is shown on the host.
//
// Writers (core/io/report_writer.h) stage each output in a temporary file
// beside its target (where a symbolic link points). commit() renames them all
// into place together once the run has succeeded; if one rename fails, those
// already made are undone. A run that fails, throws or is abandoned removes
// what it staged, so every target stays as it was and no temporary file is
// left; SIGINT and SIGTERM do the same (core/io/interrupt_cleanup.h). An
// output continued rather than replaced (a results file a dialog appends to)
// is staged as a copy of the file as it stands.
//
// A front end opens one set per run on its host, and computations reach it as
// host.outputs(). Where a run stops short in a way its report records (a day
// change, an adjustment that did not converge), the computation calls
// keepWritten(): the front end commits what was written though the run fails.
//
// A target that is not a regular file (a device such as /dev/stdout, a pipe)
// cannot be replaced and is written directly.

#include <cstdio>
#include <functional>
#include <list>
#include <string>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

class RunOutputs {
 public:
  enum class Commit {
    Together,  // by commit(), once the run has succeeded
    // Each output as its writer closes it, for a host that calls computations
    // one after another with no front end (tests, benchmarks): each is a run
    // of its own, so each declaration is checked by itself.
    EachFile,
  };

  // Opens the set on the host: host.outputs() is this set until it ends, then
  // the set that was open before (sets nest).
  explicit RunOutputs(Host& host, Commit commit = Commit::Together);
  // Removes every staged file not committed.
  ~RunOutputs();
  RunOutputs(const RunOutputs&) = delete;
  RunOutputs& operator=(const RunOutputs&) = delete;

  // Declares the files of the run and checks the whole set; false after the
  // refusal. Declaring a file again is no conflict.
  bool declare(const RunFiles& files);
  // Declares what a front end writes beside a computation (the command line's
  // --plot picture) together with the files of the run, checking only that
  // output: the run's own files are left to the run's own check, so its
  // messages keep their order. False after the refusal.
  bool declareAdded(const RunFiles& files, OutputRole role, const std::string& path);

  // For writers: the open staged file of a declared output, new or continuing
  // its text (this run's, else the file as it was); null when it cannot be
  // made, and then nothing is left behind. An undeclared output is a fault of
  // the program (std::logic_error).
  std::FILE* open(const std::string& path, bool append);
  // The writer is done with the output; `written` is false when a write or
  // the close failed, and then the run cannot be committed. False when the
  // output was not written (or, one file at a time, not put in place).
  bool closed(const std::string& path, bool written);

  // The run stops short in a way its report records: what was written is
  // committed though the run fails. A front end that reports failure by its
  // exit status shows `warning` (when given) as the reason.
  void keepWritten(const std::string& warning = {});
  bool keepsWritten() const { return keepWritten_; }
  const std::string& warning() const { return warning_; }

  // Puts every staged output in place of its target, all or none: false (and
  // every target as it was) when an output failed to write or a rename failed.
  bool commit();
  // "Error in writing NAME; no file of the run was replaced." for the output
  // that stopped the last commit.
  std::string commitFailure() const;

 private:
  struct Staged {
    std::string path;     // as the writer named it
    std::string target;   // the file replaced: path, or where its link points
    std::string working;  // the staged file beside target; target when written directly
    bool written = true;
  };

  bool accept(const FileConflict& conflict);
  bool writable(const RunOutput& output);  // shows the refusal of a read-only target
  const RunOutput* declared(const std::string& path) const;
  Staged* staged(const std::string& path);
  Staged& stage(const std::string& path);
  bool putInPlace(Staged& s);
  void remove(Staged& s);
  void discard();

  Host& host_;
  RunOutputs* previous_;
  Commit commit_;
  RunFiles files_;
  std::list<Staged> staged_;  // a list keeps each working name where a signal handler reads it
  bool keepWritten_ = false;
  std::string warning_;
  std::string failedPath_;
};

// Runs a computation (true for success) as one run of its own: its outputs
// are put in place when it succeeded, or when it stopped short keeping what it
// wrote; otherwise, and when it throws, they are left as they were. True when
// it succeeded and its outputs are in place; a commit that failed is told on
// the host.
bool RunCommitted(Host& host, const std::function<bool()>& computation);

// Puts the outputs of the run in progress (host.outputs()) in place now, for
// a front end that shows a run's report before the run ends; false after the
// reason was told on the host.
bool CommitRun(Host& host);

// The message of a target the user made read-only: "Writing the report NAME
// would replace a read-only file. Please make it writable or choose another
// name."
std::string ReadOnlyOutputMessage(OutputRole role, const std::string& path);

}  // namespace trv
