#pragma once
// Interior orientation: measured (comparator or scanner) coordinates of a
// photograph carried into the photo system of the camera's calibrated
// fiducial marks by a six-parameter affine transformation (affine_fit_2d.h)
// fitted to the fiducials.
//
// Measured file, one point a line, no title: identifier, x, y and optionally
// sigma x, sigma y (both or neither, not negative). The first n lines are the
// fiducials; every later non-blank line is a point to transform. A fiducial
// weighs 1 without sigmas, 1/sigma^2 with them and 100 for a sigma of 0.
// Fiducial file: identifier, X, Y (calibrated); a measured fiducial takes the
// line whose identifier matches its own first 10 characters, capitals and
// small letters alike. A line that does not read completely (a point list
// does not end quietly at a malformed number), a further number on a line,
// two identifiers that agree in their first 10 characters and a fiducial
// given twice with different values stop the run at their line.
//
// Writes beside the measured file the report (".out") and the photo file
// (".res") that the space resection reads: the focal length, the number of
// points, then identifier X Y (and sigma X, sigma Y when the fiducials are
// redundant), in the exchange form (exchange_number.h). Both are written
// only when the whole run succeeds, so a failed run leaves earlier files as
// they were.

#include <string>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

inline constexpr int kInteriorOrientationHelpTopic = 78;

struct InteriorOrientationInput {
  double focalLength = 153.742;
  int fiducials = 8;          // n, at least 3
  std::string measuredFile;
  std::string fiducialFile;
};

// The two inputs, the ".out" report and the ".res" photo file.
RunFiles InteriorOrientationRunFiles(const InteriorOrientationInput& input);

// False after its message when n < 3 or the focal length is not above 0
// (before any file is touched), a file
// cannot be read or a value is malformed, the fiducials do not fix the
// transformation, or a file cannot be written. On success reportPath names
// the report.
bool RunInteriorOrientation(Host& host, const InteriorOrientationInput& input,
                            std::string& reportPath);

}  // namespace trv
