#include "core/io/run_files.h"

#include "core/io/file_names.h"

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

// Shows the refusal of a conflict; true when there is none.
bool Accept(Host& host, const FileConflict& conflict) {
  if (conflict) host.message(FileConflictMessage(conflict));
  return !conflict;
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

bool CheckRunFiles(Host& host, const RunFiles& files) {
  return Accept(host, FindFileConflict(files));
}

bool CheckAddedOutput(Host& host, const RunFiles& files, OutputRole role,
                      const std::string& path) {
  RunFiles all = files;
  all.addOutput(role, path);
  const size_t added = all.outputs().size() - 1;
  const FileConflict conflict = ReplacesInput(all, added);
  return Accept(host, conflict ? conflict : ReplacesEarlierOutput(all, added));
}

}  // namespace trv
