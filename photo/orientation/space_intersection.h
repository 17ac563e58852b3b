#pragma once
// Space intersection on the file road: two photo files (the ".INT" files of
// the space resection, left and right), the report named by the user, and the
// ground coordinates beside it with ".GRD".
//
// Photo file: the focal length; omega phi kappa (radians); XL YL ZL; then one
// point a line, identifier, x, y and optionally sigma x, sigma y (weights
// 1/sigma^2; 1 unless both are given and above 0). Blank lines are skipped.
// Each point of the left file is matched with the first point of the right
// file of the same identifier (capitals and small letters alike, the first 10
// characters); a point on the left photo only is passed over in silence.
// Every line of both files is read first: a line that does not read
// completely, a focal length that is not above 0, a further number on a line
// and two identifiers of one file that agree in their first 10 characters stop
// the run at their line.
//
// ".GRD": identifier X Y Z per good point, in the exchange form
// (exchange_number.h). The report and ".GRD" are written only when the run
// succeeds.

#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"
#include "exchange/exchange_point.h"

namespace trv {

inline constexpr int kSpaceIntersectionHelpTopic = 80;

struct SpaceIntersectionInput {
  std::string leftFile;
  std::string rightFile;
  std::string reportFile;
};

RunFiles SpaceIntersectionRunFiles(const SpaceIntersectionInput& input);

// False after its message (a file that cannot be read or holds a malformed
// value, a file that cannot be written). Bad points are reported in the
// report itself. When asked, the good points are also handed back for a
// point exchange file: X as easting, Y as northing, Z as elevation.
bool RunSpaceIntersection(Host& host, const SpaceIntersectionInput& input,
                          std::vector<ExchangePoint>* groundPoints = nullptr);

}  // namespace trv
