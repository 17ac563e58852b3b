/*
 * Holds the run-output set a host keeps while a run is open. declare() and declareAdded() merge a
 * run's files into files_, check them and restore the earlier set when they refuse. open() stages
 * each declared output in a temporary file beside its target, or writes a device directly.
 * closed() records whether the write succeeded, and in EachFile mode puts that file in place at
 * once. commit() renames every staged file over its target and undoes the earlier renames through
 * hard links when one fails. failedPath_ keeps the first output that failed; once it is set,
 * commit() discards everything, as the destructor does.
 */
#include "core/io/run_outputs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/io/file_names.h"
#include "core/io/interrupt_cleanup.h"

namespace trv {

namespace fs = std::filesystem;

namespace {

// A name beside target that no other run, in this process or another, uses.
std::string TemporaryName(const std::string& target) {
  // The process id separates runs in different processes and the atomic counter separates names
  // made in this one: net.OUT in process 4711 gives net.OUT.4711-0.tmp, then net.OUT.4711-1.tmp.
  static std::atomic<unsigned> counter{0};
  return target + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

// The file a write to path replaces: where a symbolic link points.
std::string ReplacedFile(const std::string& path) {
  std::error_code ec;
  // Only a symbolic link is resolved. A hard link or a missing path is returned as given, and a
  // link that cannot be resolved falls back to its own path.
  if (!fs::is_symlink(path, ec)) return path;
  const fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target.string();
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Renames staged over target, giving it the permissions target had.
bool ReplaceFile(const std::string& staged, const std::string& target) {
  std::error_code ec;
  // Copies the old target's permission bits onto the staged file so the replacement keeps them.
  // Failing to set them is ignored, and only the rename decides the result.
  const fs::file_status before = fs::status(target, ec);
  if (!ec && fs::exists(before)) fs::permissions(staged, before.permissions(), ec);
  return std::rename(staged.c_str(), target.c_str()) == 0;
}

// Read-only as the user sees it: no write permission at all (which the
// superuser's access() would not tell), or none for this user.
bool IsReadOnly(const std::string& path) {
  struct stat st {};
  // Anything that is not an existing regular file counts as writable, so new paths and devices
  // pass. With no write bit at all the file counts as read-only even for the superuser. Otherwise
  // only a permission or read-only-file-system error from access() refuses the file.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
}

}  // namespace

std::string ReadOnlyOutputMessage(OutputRole role, const std::string& path) {
  return "Writing the " + OutputRoleName(role) + " " + path +
         " would replace a read-only file. Please make it writable or choose another name.";
}

// previous_ keeps the set that was open, and the destructor puts it back, so nested sets must end
// in the reverse order of opening.
RunOutputs::RunOutputs(Host& host, Commit commit)
    : host_(host), previous_(host.outputs_), commit_(commit) {
  host_.outputs_ = this;
}

RunOutputs::~RunOutputs() {
  discard();
  host_.outputs_ = previous_;
}

bool RunOutputs::accept(const FileConflict& conflict) {
  if (conflict) host_.message(FileConflictMessage(conflict));
  return !conflict;
}

bool RunOutputs::writable(const RunOutput& output) {
  if (!IsReadOnly(output.path)) return true;
  host_.message(ReadOnlyOutputMessage(output.role, output.path));
  return false;
}

bool RunOutputs::declare(const RunFiles& files) {
  // A refused declaration leaves files_ exactly as it was. In Together mode the whole accumulated
  // set is checked, so an output that meets one declared by an earlier call is refused. In
  // EachFile mode only the files passed now are checked. all_of stops at the first read-only
  // output, so only that one message is shown.
  const RunFiles before = files_;
  files_.merge(files);
  const RunFiles& run = commit_ == Commit::Together ? files_ : files;
  const auto& outputs = run.outputs();
  if (accept(FindFileConflict(run)) &&
      std::all_of(outputs.begin(), outputs.end(),
                  [this](const RunOutput& o) { return writable(o); }))
    return true;
  files_ = before;  // a refused file is no output of the run
  return false;
}

bool RunOutputs::declareAdded(const RunFiles& files, OutputRole role, const std::string& path) {
  const RunFiles before = files_;
  RunFiles added = files;
  added.addOutput(role, path);
  files_.merge(added);
  const RunFiles& run = commit_ == Commit::Together ? files_ : added;
  // Only the added output is checked, found by its index in the merged or added set.
  const size_t index = run.find(role, path);
  if (accept(FindOutputConflict(run, index)) && writable(run.outputs()[index])) return true;
  files_ = before;
  return false;
}

const RunOutput* RunOutputs::declared(const std::string& path) const {
  // Exact spelling is tried over every output first; SameFile then catches other spellings and
  // links of a declared file.
  for (const RunOutput& o : files_.outputs())
    if (o.path == path) return &o;
  for (const RunOutput& o : files_.outputs())
    if (SameFile(o.path, path)) return &o;
  return nullptr;
}

// Searches staged_ the same way as declared() searches files_, so one file reached under two
// spellings shares one stage.
RunOutputs::Staged* RunOutputs::staged(const std::string& path) {
  for (Staged& s : staged_)
    if (s.path == path) return &s;
  for (Staged& s : staged_)
    if (SameFile(s.path, path)) return &s;
  return nullptr;
}

RunOutputs::Staged& RunOutputs::stage(const std::string& path) {
  Staged& s = staged_.emplace_back();
  s.path = path;
  // The symbolic link's target is the one staged, so the link itself survives the rename.
  s.target = ReplacedFile(path);
  std::error_code ec;
  // A device or pipe cannot be replaced: it is written as it stands.
  const bool direct = fs::exists(s.target, ec) && !IsRegularFile(s.target);
  s.working = direct ? s.target : TemporaryName(s.target);
  if (!direct) TrackStagedFile(s.working.c_str());
  return s;
}

void RunOutputs::remove(Staged& s) {
  // A target written directly is never deleted; only a temporary working file is removed and
  // untracked.
  if (s.working == s.target) return;
  std::remove(s.working.c_str());
  UntrackStagedFile(s.working.c_str());
}

std::FILE* RunOutputs::open(const std::string& path, bool append) {
  if (!declared(path))
    throw std::logic_error("the output " + path + " was not declared to its run");
  const char* mode = append ? "ab" : "wb";
  // A path already staged in this run is reopened on its working file, so a second writer
  // continues or replaces this run's text, not the file on disk. A fresh write clears an earlier
  // failed close.
  if (Staged* s = staged(path)) {
    // This run's text again: continued, or begun anew.
    if (!append) s->written = true;
    std::FILE* file = std::fopen(s->working.c_str(), mode);
    // Only the first failure is kept; it is the name commitFailure() reports.
    if (!file && failedPath_.empty()) failedPath_ = path;
    return file;
  }
  Staged& s = stage(path);
  std::FILE* file = nullptr;
  if (s.working == s.target) {
    file = std::fopen(s.target.c_str(), mode);
  } else if (append && IsRegularFile(s.target)) {
    // The text so far is copied by the file system, whatever its size.
    std::error_code ec;
    // copy_options::none fails when the working name already exists, as the "x" mode below does.
    if (fs::copy_file(s.target, s.working, fs::copy_options::none, ec))
      file = std::fopen(s.working.c_str(), "ab");
  } else {
    file = std::fopen(s.working.c_str(), "wbx");
  }
  if (!file) {
    // Nothing is left behind: not even a partial copy.
    remove(s);
    // The failed stage is the one stage() just appended, so pop_back drops exactly it.
    staged_.pop_back();
    if (failedPath_.empty()) failedPath_ = path;
  }
  return file;
}

bool RunOutputs::closed(const std::string& path, bool written) {
  Staged* s = staged(path);
  // A failed write blocks the commit even for a path that was never staged.
  if (!written && failedPath_.empty()) failedPath_ = path;
  if (!s) return false;
  if (!written) s->written = false;
  if (commit_ == Commit::Together) return written;
  // In EachFile mode the file is renamed into place now, or removed when writing failed, and then
  // dropped from the list.
  const bool placed = written && (s->working == s->target || putInPlace(*s));
  if (!placed) remove(*s);
  staged_.remove_if([s](const Staged& other) { return &other == s; });
  return placed;
}

bool RunOutputs::putInPlace(Staged& s) {
  // Untracking happens only after a successful rename. A working file whose rename failed stays
  // tracked for removal.
  if (!ReplaceFile(s.working, s.target)) return false;
  UntrackStagedFile(s.working.c_str());
  return true;
}

void RunOutputs::keepWritten(const std::string& warning) {
  keepWritten_ = true;
  // Only the first warning given is kept.
  if (warning_.empty()) warning_ = warning;
}

bool RunOutputs::commit() {
  for (const Staged& s : staged_)
    if (!s.written && failedPath_.empty()) failedPath_ = s.path;
  if (!failedPath_.empty()) {
    discard();
    return false;
  }
  // A rename that fails undoes those before it: each file replaced is kept
  // as a hard link until every output is in place.
  struct Step {
    Staged* staged;
    bool existed;
    std::string previous;  // a hard link to the file replaced, when one could be made
  };
  const InterruptsHeld held;
  std::vector<Step> steps;
  for (Staged& s : staged_) {
    if (s.working == s.target) continue;
    // Each existing target gets a hard link under a fresh temporary name before any rename, so the
    // old file can be brought back. If link() fails, previous stays empty and that target cannot
    // be restored.
    Step step{&s, IsRegularFile(s.target), {}};
    if (step.existed) {
      step.previous = TemporaryName(s.target);
      if (link(s.target.c_str(), step.previous.c_str()) != 0) step.previous.clear();
    }
    steps.push_back(step);
  }
  size_t done = 0;
  while (done < steps.size() && putInPlace(*steps[done].staged)) ++done;
  const bool complete = done == steps.size();
  if (!complete) {
    failedPath_ = steps[done].staged->path;
    for (size_t i = 0; i < done; ++i) {
      const Step& step = steps[i];
      const char* target = step.staged->target.c_str();
      if (!step.previous.empty())
        std::rename(step.previous.c_str(), target);
      else if (!step.existed)
        std::remove(target);
    }
  }
  // Leftover links go in every case; those already renamed back no longer exist, so their remove
  // simply fails.
  for (const Step& step : steps)
    if (!step.previous.empty()) std::remove(step.previous.c_str());
  // On success the list is emptied first, so discard() removes nothing. On failure it deletes the
  // working files not yet renamed.
  if (complete) staged_.clear();
  discard();
  return complete;
}

std::string RunOutputs::commitFailure() const {
  return "Error in writing " + failedPath_ + "; no file of the run was replaced.";
}

void RunOutputs::discard() {
  for (Staged& s : staged_) remove(s);
  staged_.clear();
}

bool RunCommitted(Host& host, const std::function<bool()>& computation) {
  RunOutputs outputs(host);
  // If computation throws, the set's destructor removes what was staged. A failed run is committed
  // only after keepWritten(), and the result is still false.
  const bool succeeded = computation();
  if (!succeeded && !outputs.keepsWritten()) return false;
  return CommitRun(host) && succeeded;
}

bool CommitRun(Host& host) {
  RunOutputs& outputs = host.outputs();
  if (outputs.commit()) return true;
  host.message(outputs.commitFailure(), MessageKind::Error);
  return false;
}

}  // namespace trv
