/*
 * Runs one traverse: derives the output paths, reads the data lines, parses, solves, writes the
 * report and optional script, then copies the balanced stations into the result. Each stage that
 * fails returns the run with ok still false. A failed read or parse returns with no message from
 * this code, while a failed solve or write posts one here. Running out of memory anywhere in the
 * run is caught and reported as a processing failure.
 */
#include "traverse/traverse_run.h"

#include <new>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_data.h"
#include "core/text/reader.h"
#include "traverse/traverse_input.h"
#include "traverse/traverse_report.h"
#include "traverse/traverse_solution.h"

namespace trv {

namespace msg = traverse_messages;

namespace {

bool WriteOutputs(Host& host, const TraverseRun& run, const TraverseInput& in,
                  const TraverseSolution& s) {
  ReportWriter report(host.outputs());
  if (report.open(run.reportPath)) WriteTraverseReport(report, in, s);
  // The outcome comes from close(), and the script is tried only once the report has closed well.
  bool written = report.close();
  if (written && !run.scriptPath.empty()) {
    ReportWriter script(host.outputs());
    if (script.open(run.scriptPath)) WriteTraverseScript(script, s);
    written = script.close();
  }
  if (!written) host.message(msg::kOutput);
  return written;
}

}  // namespace

RunFiles TraverseRunFiles(const std::string& dataFile, bool wantScript) {
  RunFiles files = DataWithReport(dataFile);
  if (wantScript) files.addOutput(OutputRole::Script, ChangeFileExt(dataFile, ".SCR"));
  return files;
}

TraverseRun RunTraverse(Host& host, const std::string& dataFile, TraverseKind kind,
                        bool wantScript) {
  const RunFiles files = TraverseRunFiles(dataFile, wantScript);
  TraverseRun run;
  run.reportPath = files.output(OutputRole::Report);
  run.scriptPath = files.output(OutputRole::Script);
  try {
    const auto lines = ReadRunData(host, dataFile, files);
    if (!lines) return run;
    Reader reader(host);
    const std::optional<TraverseInput> in = ReadTraverseInput(*lines, kind, reader, host);
    if (!in) return run;
    const std::optional<TraverseSolution> solution = SolveTraverse(*in);
    if (!solution) {
      host.message(msg::kData);
      return run;
    }
    if (!WriteOutputs(host, run, *in, *solution)) return run;
    // Stations are copied only after both files are written, so a failed write leaves the run with
    // no points to plot.
    run.x = solution->x;
    run.y = solution->y;
    run.polygon = solution->polygon;
    run.ok = true;
  } catch (const std::bad_alloc&) {
    host.message(msg::kProcessing);
  }
  return run;
}

}  // namespace trv
