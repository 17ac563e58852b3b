#pragma once
// Forward computations: the coordinates of stations sighted from an occupied
// station of known X (east) and Y (north). The set-up gives the occupied
// station and the back azimuth Ab (to the backsight, from its coordinates or
// typed); each course gives a distance D and an angle to the right, or an
// azimuth typed directly:
//
//   A = typed azimuth, or Ab + angle;   X' = X + D sin A,  Y' = Y + D cos A
//
// In traverse mode the sighted station is occupied next, with the back
// azimuth A + pi reduced into 0..2pi; in radial mode every course leaves the
// set-up station. Exact to the rounding of doubles.
//
// Set-up fields X1 Y1 (occupied station; empty counts as 0), X2 Y2
// (backsight, optional) and Zd Zm Zs (the back azimuth when X2 is empty).
// Course fields D, A1d A1m A1s (angle to the right; empty parts count as 0),
// Azd Azm Azs (azimuth of the line, used when any part holds text) and Opt
// (traverse or radial; radial when empty).

#include <optional>
#include <string>
#include <vector>

#include "core/computation/outcome.h"
#include "core/host/host.h"
#include "core/text/dialog_fields.h"

namespace trv {

namespace forward_messages {
inline constexpr const char* kOccupied = "Enter coordinates of occupied station.";
inline constexpr const char* kEither =
    "You must enter either backsight station coordinates or an azimuth.";
inline constexpr const char* kNoDistance = "You must enter course distance";
inline constexpr const char* kDistance = "Distance inconrrectly entered.";
inline constexpr const char* kOpen = "Failure in opening file.";
inline constexpr const char* kWrite = "Unable to write to file.";
}  // namespace forward_messages

inline constexpr const char* kForwardSetupCaption =
    "Forward Coordinate Computations - Setup Information";
inline constexpr const char* kForwardCourseCaption = "Course data entry";
inline constexpr const char* kForwardResultsCaption = "Forward Traverse Computations";
// One help page serves both dialogs.
inline constexpr int kForwardHelpTopic = 31;

// The fields of the two dialogs with what each accepts, and their names.
const std::vector<FieldDomain>& ForwardSetupDomains();
const std::vector<FieldDomain>& ForwardCourseDomains();
const std::vector<std::string>& ForwardSetupFields();
const std::vector<std::string>& ForwardCourseFields();
// The Opt field's keywords, in the order of the dialog's buttons.
inline const std::vector<std::string> kSurveyTypes = {"traverse", "radial"};

struct ForwardStation {
  double x = 0, y = 0;
  double backAzimuth = 0;  // radians, from the occupied station to the backsight
};

// The set-up; nothing after a bad field, whose messages were shown and whose
// name is given in `badField`.
std::optional<ForwardStation> ReadForwardSetup(const FieldTexts& texts, Host& host,
                                               std::string* badField = nullptr);

// The course loop of one run.
class ForwardCourses {
 public:
  explicit ForwardCourses(ForwardStation start) : station_(start) {}

  // One pass of the course dialog: counts the pass (a pass that fails still
  // uses its number), reads the fields and composes the course's block.
  Outcome enter(const FieldTexts& texts, Host& host);
  // Takes the last entered course: in traverse mode its sighted station
  // becomes the occupied one. A course shown again (Retry) is not accepted.
  void accept();

  int course() const { return course_; }
  const ForwardStation& station() const { return station_; }

 private:
  ForwardStation station_;
  int course_ = 0;
  std::optional<ForwardStation> next_;
};

// The block of one course, lines ended by CR LF.
std::string ForwardCourseText(int course, double distance, double angle, double azimuth,
                              double x, double y, double sightedX, double sightedY);

}  // namespace trv
