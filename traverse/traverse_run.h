#pragma once
// The traverse computation from data file to report: reads the file, balances
// the traverse, writes the ".OUT" report beside it (and the ".SCR" drawing
// script when wanted). Every failure is told to the user through the host; a
// run that fails leaves no report to show.

#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"
#include "traverse/traverse_kind.h"

namespace trv {

struct TraverseRun {
  bool ok = false;
  std::string reportPath;
  std::string scriptPath;  // empty when no script was wanted
  // The balanced stations 1..n+1 for the plot (for a polygon the last is the
  // return to station 1).
  std::vector<double> x, y;
  bool polygon = false;
};

// The data file, the ".OUT" report and, when wanted, the ".SCR" script.
RunFiles TraverseRunFiles(const std::string& dataFile, bool wantScript);

TraverseRun RunTraverse(Host& host, const std::string& dataFile, TraverseKind kind,
                        bool wantScript);

}  // namespace trv
