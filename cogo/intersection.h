#pragma once
// What the five intersections share: the decimal counts that a dialog keeps
// for the whole run, the echo of stations and points in the result texts, and
// the intersection of a ray with a circle (direction-distance, angle-distance).
// Coordinates are plane coordinates, X easting and Y northing; azimuths are
// radians clockwise from north.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "core/text/reader.h"

namespace trv {

// The most decimals typed so far in a dialog's coordinate boxes and, apart,
// in its distance boxes. Echoed stations and distances are printed with them;
// the dialog keeps one for the whole run of the program.
struct IntersectionDecimals {
  int coordinates = 0;
  int distances = 0;
};

struct PlanePoint {
  double x = 0, y = 0;
};

// Azimuth of the line from p to q, 0..2pi (3pi/2 when they coincide).
double AzimuthTo(PlanePoint p, PlanePoint q);
double DistanceTo(PlanePoint p, PlanePoint q);
// The point at distance t from p along azimuth az.
PlanePoint Along(PlanePoint p, double az, double t);

// "(" X ", " Y ")" with grouped thousands and the given decimals.
std::string PointText(PlanePoint p, int decimals);

// The outcome of an intersection: its points in the order printed (nothing
// for a solution at a negative distance along the ray), or the message of a
// failure.
struct IntersectionResult {
  std::vector<std::optional<PlanePoint>> points;
  std::string failure;
  bool ok() const { return failure.empty(); }
};

// Every point finite, else the failure message given: no NaN or infinity
// ever reaches a result text.
IntersectionResult Checked(IntersectionResult result, const std::string& failureMessage);

// Distances t1 <= t2 along the ray from `start` at azimuth az to the points at
// `radius` from `centre`; nothing when the ray's line misses the circle. A line
// that touches the circle within rounding gives the point of contact twice.
struct RayCircleDistances {
  double t1 = 0, t2 = 0;
};
std::optional<RayCircleDistances> RayCircle(PlanePoint start, double az, PlanePoint centre,
                                            double radius);

// The two points where the ray meets the circle, nearer first; a meeting
// behind the start (negative distance) gives no point in its place. Fails
// with the message given when the line misses the circle or a point is not
// finite.
IntersectionResult RayCirclePoints(PlanePoint start, double az, PlanePoint centre, double radius,
                                   const std::string& failureMessage);

// How one pass of an intersection's steps ended: a result text, a bad field
// (the dialog shows again with every entry kept), or no solution (its
// message shown; the dialog clears the boxes it names and shows again).
struct IntersectionRun {
  enum class Stage { Done, BadField, NoSolution };
  Stage stage = Stage::Done;
  std::string text;         // Done: the result text
  std::string failedField;  // BadField: the field to correct
};

// A station's X and Y boxes: each must hold a number, and the decimals typed
// raise the dialog's coordinate count. `whose` names the station in the
// messages: "Please re-enter x-coordinate for " whose ".".
PlanePoint ReadStation(FieldSequence& fields, const std::string& x, const std::string& y,
                       const char* xName, const char* yName, const std::string& whose,
                       IntersectionDecimals& decimals);

// One pass of an intersection's steps: parses the fields, then computes and
// composes, showing a failure's message.
template <class Fields, class Input>
IntersectionRun RunIntersectionSteps(
    const Fields& fields, IntersectionDecimals& decimals, Reader& reader, Host& host,
    std::optional<Input> (*parse)(const Fields&, IntersectionDecimals&, Reader&, Host&,
                                  std::string&),
    IntersectionResult (*compute)(const Input&),
    std::string (*compose)(const Input&, const IntersectionResult&)) {
  std::string failedField;
  const std::optional<Input> input = parse(fields, decimals, reader, host, failedField);
  if (!input) return {IntersectionRun::Stage::BadField, {}, failedField};
  const IntersectionResult result = compute(*input);
  if (!result.ok()) {
    host.message(result.failure);
    return {IntersectionRun::Stage::NoSolution, {}, {}};
  }
  return {IntersectionRun::Stage::Done, compose(*input, result), {}};
}

}  // namespace trv
