#include "curves/circle_fit/circle_fit.h"

#include <cmath>

#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/text_file.h"
#include "core/numeric/normals.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"

namespace trv {

namespace {

const char* const kNoSolution = "Solution cannot be determined. Check data file for errors.";

}  // namespace

CircleFit FitCircle(const std::vector<CirclePoint>& points) {
  CircleFit fit;
  double x0 = 0, y0 = 0;
  for (const CirclePoint& p : points) {
    x0 += p.x;
    y0 += p.y;
  }
  x0 /= static_cast<double>(points.size());
  y0 /= static_cast<double>(points.size());

  NormalEquations normals;
  normals.InitNormals(3);
  normals.InitCoefficients(3);
  for (const CirclePoint& p : points) {
    const double x = p.x - x0, y = p.y - y0;
    normals.Coefficient(1) = 2 * x;
    normals.Coefficient(2) = 2 * y;
    normals.Coefficient(3) = 1;
    normals.AddObservation(3, -(x * x + y * y), 1);
  }
  fit.status = normals.CholeskySolve(3);
  if (fit.status != NumericStatus::Ok) return fit;
  const double u1 = normals.Vector(1), u2 = normals.Vector(2), u3 = normals.Vector(3);
  const double squared = u1 * u1 + u2 * u2 - u3;
  if (!(squared > 0) || !std::isfinite(squared)) {
    fit.status = NumericStatus::NotFinite;
    return fit;
  }
  fit.radius = std::sqrt(squared);
  fit.xc = x0 - u1;
  fit.yc = y0 - u2;
  for (const CirclePoint& p : points)
    fit.misfits.push_back(std::hypot(p.x - x0 + u1, p.y - y0 + u2) - fit.radius);
  return fit;
}

namespace {

// The count line and the n point lines after it; each message names its line.
class CirclePointReader : RecordReader {
 public:
  CirclePointReader(const std::vector<std::string>& lines, Host& host,
                    const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines) {}

  std::optional<std::vector<CirclePoint>> read() {
    std::string first = next();
    const auto n = reader_.ReadInteger(first);
    if (!n) return said("Please enter number of points in second line of file.");
    if (*n < 3) return said("There must be at least three points on curve.");
    if (!recordEnds(first)) return std::nullopt;
    std::vector<CirclePoint> points;
    points.reserve(room(*n));
    for (int i = 1; i <= *n; ++i) {
      std::string rest = next();
      const std::string lineNumber = std::to_string(line());
      CirclePoint p;
      if (!readStationName(rest, p.id))
        return said("Error in reading point id in line " + lineNumber);
      const auto x = readReal(rest, Domain::Finite(), "X");
      if (!x) return said("Error in reading X in line " + lineNumber);
      const auto y = readReal(rest, Domain::Finite(), "Y");
      if (!y) return said("Error in reading Y in line " + lineNumber);
      if (!recordEnds(rest)) return std::nullopt;
      p.x = *x;
      p.y = *y;
      points.push_back(p);
    }
    if (!noFurtherRecord("wrr", 1)) return std::nullopt;
    return points;
  }

 private:
  // The message names its line (or the count's); nothing more is said.
  std::nullopt_t said(const std::string& message) {
    refuse(message);
    return std::nullopt;
  }
};

}  // namespace

std::optional<std::vector<CirclePoint>> ReadCirclePoints(const std::vector<std::string>& lines,
                                                         Host& host,
                                                         const std::vector<std::string>& utf8Lines) {
  return CirclePointReader(lines, host, utf8Lines).read();
}

std::string CircleFitReport(const std::vector<CirclePoint>& points, const CircleFit& fit) {
  std::string t;
  const std::string indent(10, ' ');
  auto line = [&](const std::string& s) { t += indent + s + "\r\n"; };
  line("*****  Least Squares Fit Of Circle  *****");
  line("Center of Circle at: X = " + FormatNumber(0, 3, fit.xc));
  line("                     Y = " + FormatNumber(0, 3, fit.yc));
  line("With A Radius of   : " + FormatNumber(0, 3, fit.radius));
  t += "\r\n";
  line("Misfit of Points to Best Fit Curve");
  line("    Station" + PadLeft("X", ' ', 10) + PadLeft("Y", ' ', 14) +
       PadLeft("Distance From Curve", ' ', 25));
  line(Replicate('=', 60));
  for (std::size_t i = 0; i < points.size(); ++i) {
    // An identifier is a word of up to 10 characters: a longer one is cut
    // so that it keeps to its column.
    line(PadLeft(points[i].id.substr(0, 10), ' ', 10) + Str(points[i].x, 12, 3) + Str(points[i].y, 14, 3) +
         Str(fit.misfits[i], 12, 3));
  }
  return t;
}

bool RunCircleFit(Host& host, std::string& fileName) {
  const RunFiles files = DataWithReport(fileName);
  const TextFile file = ReadTextFile(fileName);
  if (!file.ok()) {
    host.message(TextFileProblem(file.status, fileName));
    host.message("Error in reading file " + fileName);
    return false;
  }
  if (!CheckRunFiles(host, files)) return false;
  const auto points = ReadCirclePoints(file.lines, host, file.utf8Lines);
  if (!points) return false;
  const CircleFit fit = FitCircle(*points);
  if (fit.status != NumericStatus::Ok) {
    host.message(kNoSolution);
    return false;
  }
  const std::string reportName = files.output(OutputRole::Report);
  if (!WriteWholeFile(host.outputs(), reportName, CircleFitReport(*points, fit))) {
    host.message("Error in writing output file.");
    return false;
  }
  fileName = reportName;
  return true;
}

}  // namespace trv
