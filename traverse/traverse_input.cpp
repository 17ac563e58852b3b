#include "traverse/traverse_input.h"

#include "core/text/data_records.h"
#include "core/text/number_grammar.h"
#include "traverse/azimuth_reduction.h"

namespace trv {

namespace msg = traverse_messages;

std::string TooManyCoursesMessage(int courses) {
  return "The traverse has " + std::to_string(courses) + " courses; at most " +
         std::to_string(kMaxTraverseCourses) + " courses can be computed.";
}

std::string CourseCountMismatchMessage(int courses, int linesNeeded, int linesFound) {
  return "Line 2 gives " + std::to_string(courses) + " courses, which need " +
         std::to_string(linesNeeded) + " lines after line 2, but the file has " +
         std::to_string(linesFound) + ". Please check the number of courses.";
}

namespace {

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(Delimiters) == std::string::npos;
}

// The fields of a line that are numbers: a coordinates line holds two (three
// with an elevation), a course line mostly three or more (a length and an
// angle's parts).
int NumberCount(const std::string& line) {
  int count = 0;
  size_t start = line.find_first_not_of(Delimiters);
  while (start != std::string::npos) {
    const size_t end = line.find_first_of(Delimiters, start);
    if (detail::ParseReal(std::string_view(line).substr(start, end - start))) ++count;
    start = line.find_first_not_of(Delimiters, end);
  }
  return count;
}

// Hands out the data lines after the title, skipping blank ones, and registers
// each with the reader so that a read error can show it.
class RecordCursor {
 public:
  RecordCursor(const std::vector<std::string>& lines, Reader& reader)
      : lines_(lines), reader_(reader) {}

  std::string next() {
    while (index_ < lines_.size() && IsBlank(lines_[index_])) ++index_;
    reader_.CurrentLine = index_ < lines_.size() ? lines_[index_] : std::string();
    ++index_;
    return reader_.CurrentLine;
  }

  // The number (from 1) of the line last taken; past the end, the line after
  // the last.
  int line() const { return static_cast<int>(index_); }
  int lineCount() const { return static_cast<int>(lines_.size()); }

  int remaining() const {
    int count = 0;
    for (size_t i = index_; i < lines_.size(); ++i)
      if (!IsBlank(lines_[i])) ++count;
    return count;
  }

  // The data line `ahead` places after the next one (0: the next), without
  // taking it; empty past the end.
  std::string peek(int ahead) const {
    for (size_t i = index_; i < lines_.size(); ++i)
      if (!IsBlank(lines_[i]) && ahead-- == 0) return lines_[i];
    return {};
  }

 private:
  const std::vector<std::string>& lines_;
  Reader& reader_;
  size_t index_ = 1;  // line 1 is the title
};

struct Direction {
  double azimuth = 0;
  bool bearing = false;
};

// An azimuth written as an angle, or a quadrant bearing; the bearing's closing
// letter is taken off the line so that the next field can be read. Any angle
// and any length read lie within the domains a survey holds.
std::optional<Direction> ReadDirection(Reader& reader, std::string& text, int& decimals) {
  TrimLeftSet(text, Delimiters);
  if (text.empty()) {
    reader.ReadErrorFlag = true;
    return std::nullopt;
  }
  if (text[0] == 'N' || text[0] == 'S') {
    const auto bearing = reader.ReadBearing(text, decimals);
    if (!bearing || reader.ReadErrorFlag || !Domain::AnyAngle().accepts(bearing->azimuth))
      return std::nullopt;
    TrimLeftSet(text, Delimiters);
    if (!text.empty() && (text[0] == 'E' || text[0] == 'W')) text.erase(0, 1);
    return Direction{ReduceAzimuth(bearing->azimuth), true};
  }
  const auto angle = reader.ReadAngle(text, decimals);
  if (!angle || reader.ReadErrorFlag || !Domain::AnyAngle().accepts(angle->radians))
    return std::nullopt;
  return Direction{ReduceAzimuth(angle->radians), false};
}

std::optional<AngleReading> ReadAngleField(Reader& reader, std::string& text, int& decimals) {
  auto angle = reader.ReadAngle(text, decimals);
  if (!angle || reader.ReadErrorFlag || !Domain::AnyAngle().accepts(angle->radians))
    return std::nullopt;
  return angle;
}

std::optional<double> ReadReal(Reader& reader, std::string& text, const Domain& domain) {
  auto value = reader.ReadDouble(text);
  if (!value || reader.ReadErrorFlag || !domain.accepts(*value)) return std::nullopt;
  return value;
}

class TraverseFileReader {
 public:
  TraverseFileReader(const std::vector<std::string>& lines, TraverseKind kind, Reader& reader,
                     Host& host)
      : cursor_(lines, reader), reader_(reader), host_(host) {
    in_.kind = kind;
    in_.title = lines.empty() ? std::string() : lines[0];
    in_.bearings = KindPrintsBearings(kind);
  }

  std::optional<TraverseInput> read() {
    if (!readCourseCount()) return std::nullopt;
    const bool polygon = IsPolygon(in_.kind);
    const bool angles = CarriesAngles(in_.kind);
    const int needed = in_.courses + (polygon ? 1 : 2) + (angles ? 1 : 0);
    const int found = cursor_.remaining();
    // More lines than the count needs, and a course line (three numbers or
    // more) where the coordinates should be: the count is too small. With
    // the count and the lines agreeing, a third number on a coordinates line
    // is an elevation, which the reading passes over.
    const int coordinateLines = polygon ? 1 : 2;
    bool courseLineAsCoordinates = false;
    for (int i = needed - coordinateLines; found > needed && i < needed; ++i)
      if (NumberCount(cursor_.peek(i)) > 2) courseLineAsCoordinates = true;
    if (found < needed || courseLineAsCoordinates) {
      host_.message(CourseCountMismatchMessage(in_.courses, needed, found));  // says where
      return std::nullopt;
    }

    if (in_.kind == TraverseKind::PolygonAngles) {
      if (!readPolygonStart()) return std::nullopt;
    } else if (in_.kind == TraverseKind::LinkAngles) {
      if (!readLinkStart()) return std::nullopt;
    }
    if (!readCourses()) return std::nullopt;
    if (!readCoordinates()) return std::nullopt;
    return in_;
  }

 private:
  // The message, and the line where reading stopped.
  bool refuse(const std::string& message) {
    host_.message(message);
    host_.message(StopLineMessage(cursor_.line(), cursor_.lineCount()));
    return false;
  }

  bool readCourseCount() {
    std::string text = cursor_.next();
    const auto n = reader_.ReadInteger(text);
    if (!n || reader_.ReadErrorFlag) return refuse(msg::kCourseCount);
    int sign = 1;
    if (CarriesAngles(in_.kind)) {
      const auto s = reader_.ReadInteger(text);
      if (!s || reader_.ReadErrorFlag) return refuse(msg::kCourseCount);
      sign = *s;
    }
    if (*n < 1 || (sign != 1 && sign != -1)) return refuse(msg::kCourseCount);
    if (*n > kMaxTraverseCourses) return refuse(TooManyCoursesMessage(*n));
    in_.courses = *n;
    in_.turningSign = sign;
    return true;
  }

  bool readPolygonStart() {
    std::string text = cursor_.next();
    const auto d = ReadDirection(reader_, text, in_.angleDecimals);
    if (!d) return refuse(msg::kInitialAzimuth);
    in_.firstDirection = d->azimuth;
    in_.bearings = d->bearing;
    return true;
  }

  bool readLinkStart() {
    std::string text = cursor_.next();
    const auto d0 = ReadDirection(reader_, text, in_.angleDecimals);
    if (!d0) return refuse(msg::kFirstDirection);
    in_.firstDirection = d0->azimuth;
    in_.bearings = d0->bearing;
    const auto a1 = ReadAngleField(reader_, text, in_.angleDecimals);
    if (!a1) return refuse(msg::kFirstAngle);
    in_.angles.push_back(*a1);
    const auto dc = ReadDirection(reader_, text, in_.angleDecimals);
    if (!dc) return refuse(msg::kLastDirection);
    in_.closingDirection = dc->azimuth;
    return true;
  }

  bool readCourses() {
    const bool angles = CarriesAngles(in_.kind);
    for (int k = 1; k <= in_.courses; ++k) {
      std::string text = cursor_.next();
      const auto length = ReadReal(reader_, text, Domain::NonNegative());
      if (!length) return refuse(msg::kDistance);
      in_.lengths.push_back(*length);
      if (angles) {
        const auto angle = ReadAngleField(reader_, text, in_.angleDecimals);
        if (!angle) return refuse(msg::kAngle);
        in_.angles.push_back(*angle);
      } else {
        const auto d = ReadDirection(reader_, text, in_.angleDecimals);
        if (!d) return refuse(msg::kDirection);
        in_.directions.push_back(d->azimuth);
      }
    }
    return true;
  }

  bool readPoint(double& x, double& y, const char* message) {
    std::string text = cursor_.next();
    CountDecimals(text, in_.coordinateDecimals);
    const auto px = ReadReal(reader_, text, Domain::Finite());
    if (!px) return refuse(message);
    const auto py = ReadReal(reader_, text, Domain::Finite());
    if (!py) return refuse(message);
    x = *px;
    y = *py;
    return true;
  }

  bool readCoordinates() {
    if (!readPoint(in_.x1, in_.y1, msg::kStartCoordinates)) return false;
    if (IsPolygon(in_.kind)) {
      in_.xEnd = in_.x1;
      in_.yEnd = in_.y1;
      return true;
    }
    return readPoint(in_.xEnd, in_.yEnd, msg::kEndCoordinates);
  }

  RecordCursor cursor_;
  Reader& reader_;
  Host& host_;
  TraverseInput in_;
};

}  // namespace

std::optional<TraverseInput> ReadTraverseInput(const std::vector<std::string>& lines,
                                               TraverseKind kind, Reader& reader, Host& host) {
  return TraverseFileReader(lines, kind, reader, host).read();
}

}  // namespace trv
