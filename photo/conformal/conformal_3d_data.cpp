#include "photo/conformal/conformal_3d_data.h"

#include <algorithm>
#include <cmath>

#include "core/text/format.h"
#include "core/text/record_reader.h"

namespace trv {

namespace {

constexpr const char* kReading = "Error in reading data file.";
constexpr const char* kTooFew =
    "Insufficient data for solution!\rAdjustment requires 2 horizontal control stations\r"
    "and 3 vertical control stations.";

std::optional<std::size_t> Find(const Conformal3DData& d, const std::string& name,
                                std::size_t among) {
  const auto end = d.names.begin() + static_cast<std::ptrdiff_t>(among);
  const auto it = std::find(d.names.begin(), end, name);
  if (it == end) return std::nullopt;
  return static_cast<std::size_t>(it - d.names.begin());
}

// The file, held to its counts: a field that does not read or lies outside
// what it may be, a further number on a line, a point given twice with
// different values, more points than the count of all points allows, and two
// names that agree in their first 10 characters stop the reading at their
// line.
class Conformal3DFileReader : RecordReader {
 public:
  Conformal3DFileReader(const std::vector<std::string>& lines, Host& host,
                        const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines, ReaderKind::Main, BlankOrComma) {}

  std::optional<Conformal3DData> read() {
    if (atEnd()) return failed(kReading);
    d_.title = next();
    if (atEnd()) return failed(kReading);
    std::string rest = next();
    for (int* count : {&d_.nh, &d_.nv, &d_.np}) {
      const auto value = readInteger(rest, Domain::Count(0, 1 << 30), "count");
      if (!value) return stopped();
      *count = *value;
    }
    if (d_.nh < 2 || d_.nv < 3) return failed(kTooFew);
    if (!recordEnds(rest)) return std::nullopt;
    for (int i = 0; i < d_.nh; ++i)
      if (!readHorizontal()) return std::nullopt;
    for (int i = 0; i < d_.nv; ++i)
      if (!readVertical()) return std::nullopt;
    d_.controlCount = d_.points.size();
    measured_.assign(d_.controlCount, false);
    while (moreRecords())
      if (!readMeasured()) return std::nullopt;
    if (std::find(measured_.begin(), measured_.end(), false) != measured_.end())
      return failed(kReading);  // a control point without measured coordinates
    return d_;
  }

 private:
  // The next control line's name, in capitals; false after the messages.
  bool controlName(std::string& rest, std::string& name) {
    if (atEnd()) {
      next();
      return fail(kReading);
    }
    rest = next();
    if (!readStationName(rest, name)) return fail(kReading);
    name = UpperCase(name);
    return true;
  }

  bool add(const std::string& name) {
    if (d_.points.size() >= static_cast<std::size_t>(d_.np)) return fail(kReading);
    d_.names.push_back(name);
    d_.points.emplace_back();
    pointLines_.push_back(line());
    return true;
  }

  // The same name again with other values is two points taken for one.
  bool same(bool equal, const std::string& name, std::size_t index) {
    return equal || refuse(RepeatedStationMessage(name, pointLines_[index], line()));
  }

  bool readHorizontal() {
    std::string rest, name;
    if (!controlName(rest, name)) return false;
    const auto x = readReal(rest, Domain::Finite(), "X");
    if (!x) return stopHere();
    const auto y = readReal(rest, Domain::Finite(), "Y");
    if (!y) return stopHere();
    if (!recordEnds(rest)) return false;
    if (const auto index = Find(d_, name, d_.points.size())) {
      const Conformal3DPoint& p = d_.points[*index];
      return same(p.X == *x && p.Y == *y, name, *index);
    }
    if (!add(name)) return false;
    Conformal3DPoint& p = d_.points.back();
    p.horizontal = true;
    p.X = *x;
    p.Y = *y;
    return true;
  }

  bool readVertical() {
    std::string rest, name;
    if (!controlName(rest, name)) return false;
    const auto z = readReal(rest, Domain::Finite(), "Z");
    if (!z) return stopHere();
    if (!recordEnds(rest)) return false;
    auto index = Find(d_, name, d_.points.size());
    if (index && d_.points[*index].vertical) return same(d_.points[*index].Z == *z, name, *index);
    if (!index) {
      if (!add(name)) return false;
      index = d_.points.size() - 1;
    }
    d_.points[*index].vertical = true;
    d_.points[*index].Z = *z;
    return true;
  }

  bool readMeasured() {
    std::string rest = next();
    std::string name;
    if (!readStationName(rest, name)) return stopHere();
    name = UpperCase(name);
    double xyz[3];
    const char* const axes[] = {"x", "y", "z"};
    for (int k = 0; k < 3; ++k) {
      const auto value = readReal(rest, Domain::Finite(), axes[k]);
      if (!value) return stopHere();
      xyz[k] = *value;
    }
    // Three standard deviations or none: fewer are a field missing.
    double variance[3] = {1, 1, 1};
    if (WordCount(rest, set_) > 0) {
      const char* const sigmas[] = {"sigma x", "sigma y", "sigma z"};
      for (int k = 0; k < 3; ++k) {
        const auto sigma = readReal(rest, Domain::Positive(), sigmas[k]);
        if (!sigma) return stopHere();
        variance[k] = *sigma * *sigma;
      }
    }
    if (!recordEnds(rest)) return false;
    auto index = Find(d_, name, d_.controlCount);
    if (index) {
      if (measured_[*index]) {
        const Conformal3DPoint& p = d_.points[*index];
        return same(p.x == xyz[0] && p.y == xyz[1] && p.z == xyz[2], name, *index);
      }
      measured_[*index] = true;
      pointLines_[*index] = line();
    } else {
      if (!add(name)) return false;
      index = d_.points.size() - 1;
    }
    Conformal3DPoint& p = d_.points[*index];
    p.x = xyz[0];
    p.y = xyz[1];
    p.z = xyz[2];
    p.varX = variance[0];
    p.varY = variance[1];
    p.varZ = variance[2];
    return true;
  }

  Conformal3DData d_;
  std::vector<bool> measured_;
  std::vector<int> pointLines_;  // the line that gave each point its values
};

}  // namespace

std::optional<Conformal3DData> ReadConformal3D(const std::vector<std::string>& lines, Host& host,
                                               const std::vector<std::string>& utf8Lines) {
  return Conformal3DFileReader(lines, host, utf8Lines).read();
}

}  // namespace trv
