#include "photo/conformal/conformal_2d_data.h"

#include <cmath>

#include "core/text/format.h"
#include "core/text/record_reader.h"

namespace trv {

namespace {

// The file: title, count, the counted control lines, then the points. A
// field that does not read or lies outside what it may be, a further number
// on a line, a control line after the counted ones, and two identifiers that
// agree in their first 10 characters stop the reading at their line.
class Conformal2DFileReader : RecordReader {
 public:
  Conformal2DFileReader(const std::vector<std::string>& lines, Host& host,
                        const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines) {}

  std::optional<Conformal2DData> read() {
    Conformal2DData data;
    data.title = next();
    std::string rest = next();
    const auto n = reader_.ReadInteger(rest);
    if (!n) return failed("Error in reading number of common points in line 2.");
    if (*n < 2) return failed("Insufficient matched control to obtain a solution.");
    data.ids.reserve(room(*n));
    data.control.reserve(room(*n));
    for (int i = 1; i <= *n; ++i)
      if (!readControl(i, data)) return std::nullopt;
    if (!noFurtherRecord("wrrrr", 2)) return std::nullopt;
    while (moreRecords()) {
      Conformal2DPoint p;
      if (!readPoint(p)) return std::nullopt;
      data.points.push_back(p);
    }
    return data;
  }

 private:
  bool readControl(int i, Conformal2DData& data) {
    const std::string number = std::to_string(i);
    if (atEnd()) {
      next();
      return fail("Error in reading data line " + number);
    }
    std::string rest = next();
    std::string id;
    if (!readStationName(rest, id)) return fail("Error in reading point id in data line " + number);
    const auto readNumber = [&](int& decimals, const char* what) -> std::optional<double> {
      CountDecimals(rest, decimals);
      const auto value = readReal(rest, Domain::Finite(), what);
      if (!value) fail(std::string("Error in reading ") + what + " in data line " + number);
      return value;
    };
    ConformalControl2D p;
    const auto cx = readNumber(data.decimalsCX, "control X");
    if (!cx) return false;
    const auto cy = readNumber(data.decimalsCY, "control Y");
    if (!cy) return false;
    const auto x = readNumber(data.decimalsX, "X");
    if (!x) return false;
    const auto y = readNumber(data.decimalsY, "Y");
    if (!y) return false;
    p.X = *cx;
    p.Y = *cy;
    p.x = *x;
    p.y = *y;
    // Both standard deviations or neither: one alone is a field missing.
    if (WordCount(rest) > 0) {
      const auto sx = readReal(rest, Domain::Positive(), "standard deviation of X");
      if (!sx) return stopHere();
      const auto sy = readReal(rest, Domain::Positive(), "standard deviation of Y");
      if (!sy) return stopHere();
      p.weightX = 1 / (*sx * *sx);
      p.weightY = 1 / (*sy * *sy);
    }
    if (!recordEnds(rest)) return false;
    data.ids.push_back(UpperCase(id));
    data.control.push_back(p);
    return true;
  }

  bool readPoint(Conformal2DPoint& p) {
    std::string rest = next();
    if (!readStationName(rest, p.id)) return stopHere();
    p.id = UpperCase(p.id);
    const auto x = readReal(rest, Domain::Finite(), "x");
    if (!x) return stopHere();
    const auto y = readReal(rest, Domain::Finite(), "y");
    if (!y) return stopHere();
    p.x = *x;
    p.y = *y;
    return recordEnds(rest);
  }
};

}  // namespace

std::optional<Conformal2DData> ReadConformal2DData(const std::vector<std::string>& lines,
                                                   Host& host,
                                                   const std::vector<std::string>& utf8Lines) {
  return Conformal2DFileReader(lines, host, utf8Lines).read();
}

}  // namespace trv
