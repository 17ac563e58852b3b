#pragma once
// The data file of the three-dimensional conformal transformation. Fields are
// separated by blanks or commas (a tab is not a separator in this file).
//
//   line 1      title
//   line 2      nh nv np: horizontal control points, vertical control
//               points, points in all
//   nh lines    name X Y
//   nv lines    name Z (a point of the horizontal control, or a point with
//               vertical control only)
//   then        measured points up to the end of the file: name x y z and
//               optionally sigma x, sigma y, sigma z (all three, each above 0)
//
// Names are taken in capitals, at most 10 characters. Every control point
// needs its measured line; a measured point that is no control point is only
// transformed. The table holds at most np points (a count that is not a
// whole number of 0 or more is refused). A line that does not read
// completely, a further number on a line, a point given twice with
// different values and two names that agree in their first 10 characters stop
// the reading at their line.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/text/reader.h"
#include "photo/conformal/conformal_fit_3d.h"

namespace trv {

struct Conformal3DData {
  std::string title;
  int nh = 0, nv = 0, np = 0;
  // Control points first (horizontal, then those with vertical control only),
  // then the measured points that are no control.
  std::vector<std::string> names;
  std::vector<Conformal3DPoint> points;
  std::size_t controlCount = 0;
};

// Reads and checks the file's lines, showing the message of a bad one and
// where reading stopped; nothing when the data cannot be used. utf8Lines:
// TextFile::utf8Lines.
std::optional<Conformal3DData> ReadConformal3D(const std::vector<std::string>& lines, Host& host,
                                               const std::vector<std::string>& utf8Lines = {});

}  // namespace trv
