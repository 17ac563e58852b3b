#pragma once
// Space resection on the file road: the photo file (".res" of the interior
// orientation), a control file and the report named by the user; the points
// without control go to the intersection file, the report's name with
// ".INT", for the space intersection.
//
// Photo file: the focal length; the number of points n; n lines identifier,
// x, y and optionally sigma x, sigma y. A point weighs 100 (sigma 0.1) unless
// both sigmas are given, and then 1/sigma^2 each; a sigma of 0 counts as not
// given (a negative one is refused). Control file: identifier, X, Y, Z a line
// (further text ignored). A photo point takes the control line with its
// identifier (capitals and small letters alike) and is then control, wherever
// it stands in the photo file. A focal length that is not above 0, a line
// that does not read completely, a further number on a photo line, a photo
// line after the n counted, two identifiers that agree in their first 10
// characters and a control point given twice with different values stop the
// run at their line.
//
// ".INT": the focal length; omega phi kappa (radians); XL YL ZL; then per
// point without control identifier x y sigma x sigma y; an empty line; all
// numbers in the exchange form (exchange_number.h). The report and ".INT"
// are written only when the run succeeds.

#include <string>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

inline constexpr int kSpaceResectionHelpTopic = 79;

struct SpaceResectionInput {
  std::string photoFile;
  std::string controlFile;
  std::string reportFile;
};

RunFiles SpaceResectionRunFiles(const SpaceResectionInput& input);

// False after its message (a file that cannot be read or holds a malformed
// value, fewer than 3 control points, no approximation, a failed solution,
// a file that cannot be written).
bool RunSpaceResection(Host& host, const SpaceResectionInput& input);

}  // namespace trv
