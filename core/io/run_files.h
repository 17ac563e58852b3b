#pragma once
// The files of one run of a file computation: the files it reads and the files
// it writes, each output with its role. Before anything is created or emptied
// the run is checked once: no output may be any input or another output of the
// same run, compared as the files a write would reach (other spellings of a
// path, symbolic and hard links; see SameFile). Two inputs naming one file do
// no harm and are not a conflict.
//
// Which collisions really occur: the outputs are named from the data file with
// fixed, different extensions, so two of them meet only through a link in the
// data file's folder (a ".SCR" that links to the ".OUT"), or when a front end
// adds an output the user names (the command line's --plot picture and
// --points file). An output meets the data file when the data file already
// carries the output's extension (exactly as written: "net.out" is not
// "net.OUT" on a file system that tells case apart), or through a link.

#include <string>
#include <vector>

#include "core/host/host.h"

namespace trv {

enum class OutputRole {
  Report, Points, Script, Coordinates, Exchange, Plot,
  PointExport,  // the front ends' PNEZD or LandXML copy of a run's points
  NetworkData,  // a network data file built from a points file
  Results,      // a dialog computation's results file (--output), appended to
};

// "report", "drawing script", ... as a message names it.
std::string OutputRoleName(OutputRole role);

struct RunOutput {
  OutputRole role = OutputRole::Report;
  std::string path;
};

class RunFiles {
 public:
  RunFiles& addInput(const std::string& path);
  RunFiles& addOutput(OutputRole role, const std::string& path);
  // Adds the other run's files that are not here yet, as written (the same
  // path in the same role).
  RunFiles& merge(const RunFiles& other);

  const std::vector<std::string>& inputs() const { return inputs_; }
  const std::vector<RunOutput>& outputs() const { return outputs_; }
  // The path of the first output with this role; empty when the run has none.
  std::string output(OutputRole role) const;
  // The index of the output of this role and path; outputs().size() when none.
  size_t find(OutputRole role, const std::string& path) const;

 private:
  std::vector<std::string> inputs_;
  std::vector<RunOutput> outputs_;  // in the order they are written
};

// The usual run: one data file, and its report written beside it under the
// same name with the report's extension.
RunFiles DataWithReport(const std::string& dataPath, const std::string& reportExtension = ".OUT");

struct FileConflict {
  enum class Kind { None, ReplacesInput, ReplacesOutput };
  Kind kind = Kind::None;
  RunOutput output;    // the output that would be written over something
  std::string other;   // the input, or the earlier output, it would replace
  OutputRole otherRole = OutputRole::Report;  // for ReplacesOutput

  explicit operator bool() const { return kind != Kind::None; }
};

// The first conflict: every output against the inputs, then every output
// against the outputs before it.
FileConflict FindFileConflict(const RunFiles& files);
// The conflict of one output: against the inputs, then the outputs before it.
FileConflict FindOutputConflict(const RunFiles& files, size_t output);

// The refusal for a conflict: OutputReplacesDataMessage for an input, and for
// two outputs "Writing the plot picture P would replace the report of the same
// run. Please give them different names."
std::string FileConflictMessage(const FileConflict& conflict);

// The check as the computations make it: declares the files to the run's
// output set (core/io/run_outputs.h), which checks them; shows the refusal
// and returns false on a conflict or a read-only target.
bool CheckRunFiles(Host& host, const RunFiles& files);

// For a front end that writes a file of its own beside a computation (the
// command line's --plot picture): declares that file with the files of the
// run and checks it, before the run starts. The run's own files are left to
// the run's own check, so its messages keep their order.
bool CheckAddedOutput(Host& host, const RunFiles& files, OutputRole role,
                      const std::string& path);

}  // namespace trv
