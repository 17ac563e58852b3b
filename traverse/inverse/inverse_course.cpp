#include "traverse/inverse/inverse_course.h"

#include <cmath>

#include "core/computation/dialog_steps.h"
#include "core/text/format.h"
#include "traverse/inverse/inverse_station.h"

namespace trv {

namespace {

struct Fields {
  std::string x1, y1;  // first (occupied) station
  std::string x2, y2;  // second (sighted) station
};

constexpr NamedField<Fields> kFields[] = {
    {"X1", &Fields::x1, Domain::Finite()}, {"Y1", &Fields::y1, Domain::Finite()},
    {"X2", &Fields::x2, Domain::Finite()}, {"Y2", &Fields::y2, Domain::Finite()}};

const char* const kMessages[] = {
    "Enter X coordinate of first station.", "Enter Y coordinate of first station.",
    "Enter X coordinate of second station.", "Enter Y coordinate of second station."};

struct Input {
  PlanePoint first, second;
};

Input Parse(const Fields& fields, FieldSequence& sequence) {
  const auto v = ReadReals(sequence, fields, kFields, kMessages, EmptyField::Zero);
  return {{v[0], v[1]}, {v[2], v[3]}};
}

CourseInverseResult Solve(const Input& in) { return ComputeCourseInverse(in.first, in.second); }

std::string Compose(const Input& in, const CourseInverseResult& r) {
  std::string text;
  text += "     Occupied station coordinates: " + InverseStationText(in.first) + "\r\n";
  text += "     Sighted station coordinates: " + InverseStationText(in.second) + "\r\n\r\n";
  text += "     Distance: " + FormatNumber(0, 3, r.distance) + "\r\n";
  text += "     Azimuth: " + FormatDMS(0, 1, true, r.azimuth) + "\r\n";
  text += "     Bearing: " + FormatBearing(0, 1, r.azimuth) + "\r\n\r\n";
  return text;
}

}  // namespace

CourseInverseResult ComputeCourseInverse(PlanePoint first, PlanePoint second) {
  CourseInverseResult r;
  r.distance = DistanceTo(first, second);
  if (!std::isfinite(r.distance)) {
    r.failure = "The coordinates are too large to compute with.";
    r.field = "X1";
  } else if (r.distance == 0) {
    // A zero-length line has no direction; an azimuth printed for it would be invented.
    r.failure = "The two stations coincide: there is no azimuth between them.";
    r.field = "X2";
  } else {
    r.azimuth = AzimuthTo(first, second);
  }
  return r;
}

const DialogComputation& CourseInverse() {
  static const DialogComputation description{
      .caption = "Course Inverse", .helpTopic = 50, .fileHeading = true, .recordEnd = "\r\n",
      .fields = FieldNames(kFields),
      .domains = FieldDomains(kFields), .start = Steps(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
