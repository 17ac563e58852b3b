#pragma once
// Pointing table for star observations: for a start time and then every
// interval, the clockwise horizontal angle from a reference line to the star,
// its vertical angle and its zenith angle, so the instrument can be set before
// the star is found.
//
// Input: the observer's latitude (north positive) and longitude (east
// positive), the star's GHA and declination at 0 h UT on the day and on the
// next day (astro/shared/hour_angle.h interpolates them), the start time (hours UT),
// the approximate azimuth of the line, the interval (1, 5, 10, 20 or 30 min)
// and the number of intervals (5, 10, 20 or 30; n intervals give n + 1 rows).
// LHA = GHA + longitude. Angles in radians, times in hours.
//
// Accuracy: that of the hour-angle method (about 1" in azimuth away from the
// zenith), with no refraction: the vertical angle is the true altitude, which
// the atmosphere raises by about 1' at 45 deg and 0.5 deg at the horizon.
// A row after 24 h UT needs the next day's almanac: the table stops there
// with "Change of day encountered.\rSeparate file into two files by day.",
// keeping the rows before it (a row at 24:00 exactly is one of them); the
// front ends keep that part where the table would be written, unshown.
//
// The dialog's fields (the command line's NAME=VALUE):
//   latd Latm Lats NSgroup (N|S)  LongD LongM LongS EWGroup (E|W, W unless given)
//   G0d G0m G0s  G2d g2m G2s      GHA at 0 h and at 24 h UT
//   D0d D0m D0s  D2d D2m D2s      declination at 0 h and at 24 h UT
//   th tm                         start time, whole hours and minutes UT
//   zd zm zs                      approximate azimuth of the line
//   IntBox NumBox                 interval in minutes and number of intervals
//                                 (30 and 30 when empty)

#include <vector>

#include "astro/shared/hour_angle.h"
#include "core/computation/dialog_computation.h"
#include "core/computation/outcome.h"

namespace trv {

struct PredictionInput {
  double latitude = 0, longitude = 0;  // longitude east positive
  Ephemeris ephemeris;
  double startHours = 0;
  double lineAzimuth = 0;
  int intervalMinutes = 30;
  int intervals = 30;
};

struct PredictionRow {
  double hours = 0;
  double clockwise = 0;  // from the line, [0, 2pi)
  double altitude = 0;   // vertical angle
};

struct PredictionResult : ComputeStatus {
  std::vector<PredictionRow> rows;
  bool stoppedShort = false;  // a row fell on the next day; rows holds those before it
};

PredictionResult PredictStar(const PredictionInput& in);

// The report, lines ended by CR LF; when the table stopped short, its heading
// and the rows before the change of day only.
std::string PredictionReport(const PredictionInput& in, const PredictionResult& result);

// The dialog computation; its result text is the whole report.
const DialogComputation& StarPrediction();

}  // namespace trv
