#pragma once
// The data file of the two-dimensional conformal transformation.
//
//   line 1        title
//   line 2        n, the number of control points (at least 2)
//   n lines       id, control X, control Y (target system), x, y (source
//                 system) and optionally sigma X and sigma Y of the control
//   then          points to transform, one a line: id, x, y (blank lines
//                 skipped; the end of the file ends the list)
//
// Tokens are separated by blanks, tabs or commas; identifiers are taken in
// capitals, cut to 10 characters. A control line without standard deviations
// weights both coordinates 1; otherwise each weight is 1/sigma^2, and both
// sigmas must be there and above 0 (a zero would weigh infinitely). A line
// that does not read completely, a further number on a line, a control line
// after the n counted, and two identifiers that agree in their first 10
// characters stop the reading at their line. The decimals written in each
// column of the control lines set the decimals the report prints for that
// kind of coordinate.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/text/reader.h"
#include "photo/conformal/conformal_fit_2d.h"

namespace trv {

struct Conformal2DControlData {
  std::string title;
  std::vector<std::string> ids;               // one per control point
  std::vector<ConformalControl2D> control;
  int decimalsX = 0, decimalsY = 0;           // of x and y
  int decimalsCX = 0, decimalsCY = 0;         // of control X and control Y
};

struct Conformal2DPoint {
  std::string id;
  double x = 0, y = 0;
};

struct Conformal2DData : Conformal2DControlData {
  std::vector<Conformal2DPoint> points;  // to transform
};

// Reads the whole file, showing the messages of the first bad line and where
// reading stopped; nothing when it cannot be used. utf8Lines:
// TextFile::utf8Lines.
std::optional<Conformal2DData> ReadConformal2DData(const std::vector<std::string>& lines,
                                                   Host& host,
                                                   const std::vector<std::string>& utf8Lines = {});

}  // namespace trv
