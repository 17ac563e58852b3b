#pragma once
// Photo coordinates by trilateration on the file road: points of a photo
// located by distances measured from its fiducial marks (trilateration_solve.h).
//
// Observation file: a title; the camera's focal length and the number of
// fiducials f; f lines identifier, x, y; then one line per point: its
// identifier and its distances to fiducials 1, 2, 3 ... in order (0: not
// measured; more than f: only the first f are used, after a warning).
// Blank lines between records are skipped; identifiers are cut to 10
// characters and written in capitals.
//
// Writes the report (".OUT") and the points file (".PTS": the focal length,
// the number of located points, then identifier x y per located point,
// exchange_number.h: the photo file that the space resection reads), by default
// beside the observation file under its name. A point that cannot be located
// gets a "No Solution for Point " line and the run goes on. The whole file is
// read first: a value that does not read or lies outside what it may be (a
// focal length not above 0, a negative distance), a further number on a
// fiducial line and two identifiers that agree in their first 10 characters
// stop the run after the message and the line where reading stopped, and
// the files of an earlier run stay as they were.

#include <string>

#include "core/host/host.h"
#include "core/io/run_files.h"

namespace trv {

inline constexpr int kTrilaterationHelpTopic = 77;

struct TrilaterationInput {
  std::string observationFile;
  // The report's name; its extension becomes ".OUT" and the points file
  // takes ".PTS". Empty: the observation file's name.
  std::string reportFile;
};

// The observation file, the report and the points file.
RunFiles TrilaterationRunFiles(const TrilaterationInput& input);

// False after its message: the file cannot be read, would be replaced by an
// output, holds a bad value; or an output cannot be written.
bool RunTrilateration(Host& host, const TrilaterationInput& input);

}  // namespace trv
