#include "core/io/run_files.h"

#include <algorithm>

#include "core/io/file_names.h"
#include "core/io/run_outputs.h"

namespace trv {

namespace {

FileConflict ReplacesInput(const RunFiles& files, size_t index) {
  FileConflict c;
  c.output = files.outputs()[index];
  for (const std::string& input : files.inputs())
    if (SameFile(c.output.path, input)) {
      c.kind = FileConflict::Kind::ReplacesInput;
      c.other = input;
      break;
    }
  return c;
}

FileConflict ReplacesEarlierOutput(const RunFiles& files, size_t index) {
  FileConflict c;
  c.output = files.outputs()[index];
  for (size_t k = 0; k < index; ++k)
    if (SameFile(c.output.path, files.outputs()[k].path)) {
      c.kind = FileConflict::Kind::ReplacesOutput;
      c.other = files.outputs()[k].path;
      c.otherRole = files.outputs()[k].role;
      break;
    }
  return c;
}

}  // namespace

std::string OutputRoleName(OutputRole role) {
  switch (role) {
    case OutputRole::Report: return "report";
    case OutputRole::Points: return "points file";
    case OutputRole::Script: return "drawing script";
    case OutputRole::Coordinates: return "coordinate file";
    case OutputRole::Exchange: return "exchange file";
    case OutputRole::Plot: return "plot picture";
    case OutputRole::PointExport: return "point export file";
    case OutputRole::NetworkData: return "network data file";
    case OutputRole::Results: return "results file";
  }
  return "output file";
}

RunFiles& RunFiles::addInput(const std::string& path) {
  inputs_.push_back(path);
  return *this;
}

RunFiles& RunFiles::addOutput(OutputRole role, const std::string& path) {
  outputs_.push_back({role, path});
  return *this;
}

RunFiles& RunFiles::merge(const RunFiles& other) {
  for (const std::string& input : other.inputs_)
    if (std::find(inputs_.begin(), inputs_.end(), input) == inputs_.end()) inputs_.push_back(input);
  for (const RunOutput& o : other.outputs_)
    if (find(o.role, o.path) == outputs_.size()) outputs_.push_back(o);
  return *this;
}

size_t RunFiles::find(OutputRole role, const std::string& path) const {
  size_t i = 0;
  while (i < outputs_.size() && !(outputs_[i].role == role && outputs_[i].path == path)) ++i;
  return i;
}

std::string RunFiles::output(OutputRole role) const {
  for (const RunOutput& o : outputs_)
    if (o.role == role) return o.path;
  return {};
}

RunFiles DataWithReport(const std::string& dataPath, const std::string& reportExtension) {
  RunFiles files;
  files.addInput(dataPath).addOutput(OutputRole::Report, ChangeFileExt(dataPath, reportExtension));
  return files;
}

FileConflict FindFileConflict(const RunFiles& files) {
  // Overwriting the data is the worse fault, so it is told first.
  const size_t n = files.outputs().size();
  for (size_t i = 0; i < n; ++i)
    if (FileConflict c = ReplacesInput(files, i)) return c;
  for (size_t i = 0; i < n; ++i)
    if (FileConflict c = ReplacesEarlierOutput(files, i)) return c;
  return {};
}

FileConflict FindOutputConflict(const RunFiles& files, size_t output) {
  const FileConflict c = ReplacesInput(files, output);
  return c ? c : ReplacesEarlierOutput(files, output);
}

std::string FileConflictMessage(const FileConflict& conflict) {
  switch (conflict.kind) {
    case FileConflict::Kind::None: return {};
    case FileConflict::Kind::ReplacesInput: return OutputReplacesDataMessage(conflict.output.path);
    case FileConflict::Kind::ReplacesOutput:
      return "Writing the " + OutputRoleName(conflict.output.role) + " " + conflict.output.path +
             " would replace the " + OutputRoleName(conflict.otherRole) +
             " of the same run. Please give them different names.";
  }
  return {};
}

bool CheckRunFiles(Host& host, const RunFiles& files) { return host.outputs().declare(files); }

bool CheckAddedOutput(Host& host, const RunFiles& files, OutputRole role,
                      const std::string& path) {
  return host.outputs().declareAdded(files, role, path);
}

}  // namespace trv
