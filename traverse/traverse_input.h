#pragma once
// Reading a traverse data file into plain numbers.
//
// Line 1 is the title; line 2 the course count n (and, for the angle kinds, the
// turning sign s); then the course lines and the known coordinates, laid out per
// kind as the help page shows. Lengths are in any linear unit; angles and
// directions are degrees-minutes-seconds (or degrees and decimal minutes), a
// direction being an azimuth or a quadrant bearing ("N 45 30 15 E"). Blank
// lines after the title are skipped, and lines after the data (a note) are
// never read. The file is refused when lines are missing, or when the line
// that would be read as coordinates holds more than two numbers: a course
// count one too small. A field that does not read, a negative course length,
// or a number beyond the size a survey holds stops the reading with the
// field's message and the line where it stopped.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/text/reader.h"
#include "traverse/traverse_kind.h"

namespace trv {

struct TraverseInput {
  TraverseKind kind = TraverseKind::LinkBearings;
  std::string title;
  int courses = 0;        // n
  int turningSign = 1;    // s: each angle enters the azimuth chain as s times its value
  bool bearings = false;  // directions are printed as quadrant bearings

  std::vector<double> lengths;     // course k at [k-1]
  std::vector<double> directions;  // direction kinds: azimuth of course k at [k-1], 0..2pi
  // Angle kinds: the angle at station i at [i-1]; n of them for a polygon,
  // n+1 for a link traverse (the last one turns to the closing reference).
  std::vector<AngleReading> angles;
  double firstDirection = 0;    // polygon: azimuth of course 1; link: station 1 to its backsight
  double closingDirection = 0;  // link with angles: station n+1 to its closing reference

  double x1 = 0, y1 = 0;        // station 1
  double xEnd = 0, yEnd = 0;    // link traverses: the known station n+1

  int coordinateDecimals = 0;   // decimals written in the X of station 1 (and of n+1)
  int angleDecimals = 0;        // most decimals written in any seconds (or minutes) field
};

// The messages of a bad data file, as the user sees them.
namespace traverse_messages {
inline constexpr const char* kCourseCount = "Error in second line of file reading number of courses";
inline constexpr const char* kInitialAzimuth = "Error in reading initial course azimuth.";
inline constexpr const char* kDistance = "Error in reading distance.";
inline constexpr const char* kAngle = "Error in reading angle.";
inline constexpr const char* kDirection = "Error in reading direction.";
inline constexpr const char* kFirstDirection = "Error in reading first course direction.";
inline constexpr const char* kFirstAngle = "Error in reading first angle.";
inline constexpr const char* kLastDirection = "Error in reading last course direction.";
inline constexpr const char* kStartCoordinates = "Error in reading initial station coordinates.";
inline constexpr const char* kEndCoordinates = "Error in reading initial station coordinates";
inline constexpr const char* kData = "Error in reading data.";
inline constexpr const char* kProcessing = "Sorry -- Error in processing file.";
inline constexpr const char* kOutput = "Error in generating output file.";
}  // namespace traverse_messages

// The sentence for a course count above kMaxTraverseCourses.
std::string TooManyCoursesMessage(int courses);
// The sentence for a file whose lines do not fit its course count.
std::string CourseCountMismatchMessage(int courses, int linesNeeded, int linesFound);

// Reads the lines of a data file. On the first bad field shows its messages
// through the reader's host and returns nothing.
std::optional<TraverseInput> ReadTraverseInput(const std::vector<std::string>& lines,
                                               TraverseKind kind, Reader& reader, Host& host);

}  // namespace trv
