#pragma once
// Area of a closed polygon from a file of corner coordinates, by the
// coordinate (shoelace) method: area = |sum X(i)Y(i+1) - sum X(i+1)Y(i)| / 2.
// The products are formed on coordinates reduced by the smallest X and Y, so
// that large state-plane values lose no digits. Exact to the rounding of doubles.
//
// Data file: line 1 a title; then one corner a line, "X Y" (blanks, tabs or
// commas between), in order around the figure, the first corner not repeated;
// at most 50 corners. Blank lines are skipped; the end of the file ends the list.
// The report goes beside the data file with the extension ".OUT".

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/text/reader.h"

namespace trv {

inline constexpr int kMaxAreaCorners = 50;

struct AreaCorner {
  double x = 0, y = 0;
};

struct AreaData {
  std::string title;
  std::vector<AreaCorner> corners;
  int decimals = 0;  // the most decimals written in any coordinate
};

// Reads and checks the data file's lines, showing the messages of a bad one
// and the line where reading stopped (a coordinate that does not read or is
// beyond the size a survey holds, a further number on the line); nothing when
// the data cannot be used.
std::optional<AreaData> ParseAreaLines(const std::vector<std::string>& lines, Host& host);

// One row of the report: a corner (the first repeated as the last row) with
// the products on coordinates reduced by the smallest X and Y.
struct AreaRow {
  double x = 0, y = 0;            // as read
  std::optional<double> minus;    // X(i+1) Y(i), rows 1..n
  std::optional<double> plus;     // X(i-1) Y(i), rows 2..n+1
};

struct AreaResult {
  std::vector<AreaRow> rows;
  double minusSum = 0, plusSum = 0, area = 0;
  bool finite = true;  // false when the coordinates are too large for the sums
};

AreaResult ComputeArea(const AreaData& data);

// The report, lines ended by CR LF.
std::string AreaReport(const AreaData& data, const AreaResult& result);

// The whole computation on a data file: reads it, writes its ".OUT" report and
// replaces fileName by the report's name. False (after its messages, with no
// report to show) when the data cannot be used or the report not written.
bool RunArea(Host& host, std::string& fileName);

}  // namespace trv
