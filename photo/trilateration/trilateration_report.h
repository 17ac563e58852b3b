#pragma once
// The lines of the trilateration's report (".OUT") and points file (".PTS").
// Report: the heading with the title and the fiducial table, then one row per
// observed point: identifier, x, y and the residual of every measured
// distance. Points file: the focal length, the number of located points, then
// "identifier x y" per located point, in the exchange form (exchange_number.h)
// so nothing is lost.

#include <string>
#include <vector>

#include "core/numeric/plane_point.h"
#include "photo/trilateration/trilateration_solve.h"

namespace trv {

// The title, the "Fiducial Points" heading and the fiducial table's heading.
std::vector<std::string> TrilaterationHeading(const std::string& title);
std::string TrilaterationFiducialRow(const std::string& id, PlanePoint fiducial);
// The empty line and the heading of the table of photo coordinates.
std::vector<std::string> TrilaterationPointHeading();
// The row of a located point, or the "No Solution for Point " line (with the
// reason when the refinement, not the data, failed).
std::string TrilaterationPointRow(const std::string& id, const TrilaterationPoint& point,
                                  const std::vector<std::string>& fiducialIds);

std::string TrilaterationPointsFileLine(const std::string& id, PlanePoint position);

}  // namespace trv
