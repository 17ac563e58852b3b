#pragma once
// The stadia reduction from data file to report: the ".OUT" report, the
// ".PTS" points file and, when wanted, the ".SCR" drawing script, all beside
// the data file.
//
// Data file: a title line; the set-up line (station, X, Y, backsight azimuth,
// station elevation, instrument height); then one line per shot: the name,
// the rod interval and rod reading (or the upper, middle and lower wire
// readings), the horizontal angle and the vertical or zenith angle; the rest
// of the line is the description. Blank lines between shots are skipped.
//
// A three-wire shot whose halves differ by more than the allowed discrepancy
// is listed with its readings but kept out of the points file, the script
// and the minimum coordinates. A bad line stops the run after its message,
// and the run fails: its files are left as they were and no report is shown.

#include <string>

#include "core/host/host.h"
#include "core/io/run_files.h"
#include "traverse/field/field_notes.h"
#include "traverse/field/stadia_reduction.h"

namespace trv {

namespace stadia_messages {
inline constexpr const char* kTitle = "Error in reading title line in file.";
inline constexpr const char* kSetup = "Error in reading setup info in file.";
inline constexpr const char* kX = "Error in reading x coordinate for setup.";
inline constexpr const char* kY = "Error in reading y coordinate for setup.";
inline constexpr const char* kAzimuth = "Error in reading azimuth in setup.";
inline constexpr const char* kElevation = "Error in reading elevation in setup.";
inline constexpr const char* kHi = "Error in reading hi in setup.";
inline constexpr const char* kUpper = "Error in reading upper wire for point ";
inline constexpr const char* kMiddle = "Error in reading middle wire for point ";
inline constexpr const char* kLower = "Error in reading lower wire for point ";
inline constexpr const char* kInterval = "Error in rod interval for point ";
inline constexpr const char* kIntercept = "Error in rod intercept for point ";
inline constexpr const char* kAngles = "Reading error occured in data for point ";
inline constexpr const char* kK = "Please re-enter instrument factor.";
inline constexpr const char* kC =
    "Please re-enter stadia constant. Typically use:\r   0 - for theodolites\r   1 - for transits.";
inline constexpr const char* kDiscrepancy = "Please re-enter maximum discrepancy.";
inline constexpr const char* kWriting = "Error in writing to output file.";
}  // namespace stadia_messages

struct StadiaRun : FieldRunPaths {
  bool ok = false;  // the whole file was reduced: the report is to be shown
  int shots = 0;    // shots listed
  int accepted = 0; // shots within the wire discrepancy
};

RunFiles StadiaRunFiles(const std::string& dataFile, bool wantScript);

StadiaRun RunStadia(Host& host, const std::string& dataFile, const StadiaOptions& options);

}  // namespace trv
