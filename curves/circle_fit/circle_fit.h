#pragma once
// Least squares circle through points staked or measured along a curve.
//
// Each point gives one equation of the linear model
//   2 x u1 + 2 y u2 + u3 = -(x^2 + y^2),   all of weight 1,
// whose solution is the centre (-u1, -u2) and the radius sqrt(u1^2 + u2^2 - u3).
// The model minimises the algebraic distance (x - xc)^2 + (y - yc)^2 - R^2,
// which equals the geometric fit when the points lie close to the circle. The
// coordinates are reduced to their centroid before the normal equations are
// formed: state-plane or UTM values would otherwise leave the squares of
// millions to cancel, ruining the fit (five points on a true R = 100 circle at
// E 500 000, N 4 000 000 give R = 65.23 without the reduction). With at least
// three points not on one line the fit is exact to the rounding of doubles.
// Each point's misfit is its distance from the centre minus R (positive
// outside the circle).
//
// Data file: line 1 the number of points n (3 or more); lines 2 .. n + 1 one
// point each: an identifier (a word of up to 10 characters), X and Y, with
// blanks, tabs or commas between. The report goes beside the file as ".OUT":
// the centre and radius with thousands grouped, the point rows in plain fixed
// point, all with 3 decimals.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/numeric/numeric_status.h"

namespace trv {

struct CirclePoint {
  std::string id;
  double x = 0, y = 0;
};

struct CircleFit {
  NumericStatus status = NumericStatus::Ok;  // Singular for points on one line
  double xc = 0, yc = 0, radius = 0;
  std::vector<double> misfits;  // one a point, in the order given
};

CircleFit FitCircle(const std::vector<CirclePoint>& points);

// Reads the data file's lines (messages shown for a bad one, each naming its
// line: a field that does not read or is beyond the size a survey holds, a
// further number on a point line, a point line after the n counted, two
// identifiers that agree in their first 10 characters); nothing when the
// points cannot be used. utf8Lines: TextFile::utf8Lines.
std::optional<std::vector<CirclePoint>> ReadCirclePoints(
    const std::vector<std::string>& lines, Host& host,
    const std::vector<std::string>& utf8Lines = {});

// The report, lines ended by CR LF.
std::string CircleFitReport(const std::vector<CirclePoint>& points, const CircleFit& fit);

// The whole computation on a data file: reads it once, writes the ".OUT"
// report and replaces fileName by the report's name. False (after its
// messages, with nothing to show) when the data cannot be used, the circle
// cannot be determined or the report cannot be written.
bool RunCircleFit(Host& host, std::string& fileName);

}  // namespace trv
