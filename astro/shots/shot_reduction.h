#pragma once
// Astronomic azimuth of a survey line from timed pointings on the sun or a
// star, by the hour-angle method (astro/shared/hour_angle.h for the method and its
// accuracy).
//
// For each pointing: t = stopwatch time + start time + DUT/3600 (hours UT,
// 0..24; a later time belongs to the next day's almanac: the run stops there
// with "Change of day encountered.\rSeparate file into two files by day.",
// leaving the report of the pointings before it on disk, unshown);
// LHA = GHA(t) - longitude (longitude positive west); Z the body's azimuth;
// the line's azimuth = Z - (H + D), where H is the clockwise horizontal angle
// from the line to the body and D the sun-edge correction: SD / cos h for the
// edge that trails the sun's motion in azimuth, -SD / cos h for the leading
// one (the sign follows the azimuth's rate, which is negative in the southern
// hemisphere and in the tropics when the sun passes north of the zenith).
// The mean azimuth is taken on the circle (around the first pointing's), its
// standard deviation in seconds of arc from the residuals (two passes).
//
// Data file (blanks, tabs or commas between words; angles "d m s" and times
// "h m s", a leading "-" making an angle negative):
//   1  title
//   2  latitude (north positive), longitude (west positive)
//   3  GHA at 0 h UT, GHA at 24 h UT
//   4  declination at 0 h UT, at 24 h UT [, sun's semi-diameter (d m s: three
//      words, else "Error in reading start time.") [, edge code: 1 trailing
//      edge, 2 leading edge, 3 alternating edges (no correction); another
//      code is refused with "Error in process file."]]
//   5  stopwatch start time UTC [, DUT in seconds]
//   6… pointing number, stopwatch time, horizontal angle [, second angle: then
//      H = second - first], H taken modulo 360 deg. The decimals of a line's
//      angle seconds set the decimals of its angles in the report.
// Blank lines are skipped. The report goes beside the data file as ".OUT".

#include <optional>
#include <string>
#include <vector>

#include "astro/shared/hour_angle.h"
#include "core/host/host.h"

namespace trv {

enum class ShotBody { Sun, Star };
enum class SunEdge { None, Trailing, Leading, Alternating };

struct ShotSetup {
  std::string title;
  double latitude = 0, longitude = 0;  // radians; longitude west positive
  Ephemeris ephemeris;
  double semiDiameter = 0;             // radians, sun only
  SunEdge edge = SunEdge::None;
  double startHours = 0;               // stopwatch start, UTC
  double dut = 0;                      // seconds
};

struct Pointing {
  int number = 0;
  double stopwatchHours = 0;
  double angle = 0;  // H, radians in [0, 2pi)
  int decimals = 0;  // of the angle's seconds as written
};

struct ShotData {
  ShotSetup setup;
  std::vector<Pointing> pointings;
};

// Reads the data file's lines, showing the messages of the first bad one and
// the line where reading stopped. Beside a field that does not read, a
// latitude or declination beyond 90 degrees, a semi-diameter beyond 90, a
// negative clock time and a further number after a line's last field stop
// the reading. utf8Lines: TextFile::utf8Lines.
std::optional<ShotData> ParseShotLines(const std::vector<std::string>& lines, Host& host,
                                       const std::vector<std::string>& utf8Lines = {});

struct ReducedPointing {
  double hours = 0;        // UT
  double declination = 0;
  double lha = 0;
  double bodyAzimuth = 0;
  double edge = 0;         // D
  double lineAzimuth = 0;
};

struct ShotReduction {
  std::vector<ReducedPointing> rows;  // one a pointing, up to a change of day
  bool dayChange = false;             // a pointing after 24 h UT stopped it
  double mean = 0;                    // [0, 2pi)
  double deviation = 0;               // of the mean, seconds of arc
};

ShotReduction ReduceShotData(const ShotData& data, ShotBody body);

// The report, lines ended by CR LF; after a change of day it ends with the
// rows of the pointings before it.
std::string ShotReport(const ShotData& data, ShotBody body, const ShotReduction& reduction);

// The whole reduction of a data file: reads it, writes its ".OUT" report and
// replaces fileName by the report's name. False (after its messages) when the
// data cannot be used, a pointing falls on the next day or the report is not
// written; the report is then not shown. At a change of day the report of the
// pointings before it is kept as the run's result (RunOutputs::keepWritten).
bool RunShotReduction(Host& host, std::string& fileName, ShotBody body);

}  // namespace trv
