#pragma once
// The radial survey reduction from data file to report. Reads the notes of
// one instrument set-up, writes the ".OUT" report, the ".PTS" points file and,
// when wanted, the ".SCR" drawing script beside the data file, and gathers the
// stations for the radial plot.
//
// Data file: a title line; the set-up line (station name, X, Y, backsight
// azimuth, and with elevations the station elevation and instrument height);
// then one line per point (name, slope distance, horizontal angle, and with
// elevations the vertical or zenith angle and the reflector height; the rest
// of the line is the description). Angles are degrees minutes seconds (or
// degrees and decimal minutes); blank lines between points are skipped.
//
// A bad point line stops the run after its message, and the run fails: its
// files are left as they were (core/io/run_outputs.h). The report is shown,
// and the plot drawn, only when the whole file was read.

#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"
#include "exchange/exchange_point.h"
#include "traverse/field/field_notes.h"
#include "traverse/field/radial_reduction.h"
#include "traverse/plot/station_plot.h"

namespace trv {

namespace radial_messages {
inline constexpr const char* kTitle = "Error in reading title line";
inline constexpr const char* kSetup = "Error in reading setup line";
inline constexpr const char* kDistance = "Error in reading distance in point ";
inline constexpr const char* kAngle = "Error in reading hor. angle in point ";
inline constexpr const char* kVertical = "Error in reading V/Z angle in point ";
inline constexpr const char* kReflector = "Error in reading hr in point ";
inline constexpr const char* kWriting = "Error in writing to output file.";
}  // namespace radial_messages

struct RadialRun : FieldRunPaths {
  bool showReport = false;   // at least one point was reduced and written
  bool complete = false;     // the whole file was read: the plot may be drawn
  int points = 0;
  std::vector<PlotStation> stations;  // the set-up station first, then every point
  // The reduced points (not the set-up station), with elevation and
  // description, for a point exchange file.
  std::vector<ExchangePoint> exchangePoints;
};

// The data file, the ".OUT" report, the ".PTS" points file and the ".SCR" script.
RunFiles RadialRunFiles(const std::string& dataFile, bool wantScript);

RadialRun RunRadial(Host& host, const std::string& dataFile, const RadialOptions& options);

}  // namespace trv
