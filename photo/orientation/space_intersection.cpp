#include "photo/orientation/space_intersection.h"

#include <new>
#include <optional>
#include <vector>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "photo/shared/exchange_number.h"
#include "photo/shared/photo_input_file.h"
#include "photo/orientation/space_intersection_solve.h"
#include "photo/shared/report_lines.h"

namespace trv {

namespace {

double ObservationWeight(double sigma) { return sigma > 0 ? 1 / (sigma * sigma) : 1; }

struct PhotoPointLine {
  std::string id;
  PhotoObservation observation;
};

struct PhotoFile {
  std::string name;  // without directory
  IntersectionPhoto photo;
  std::vector<PhotoPointLine> points;  // in file order
};

// One orientation file (".INT"): the focal length, the rotations, the camera
// station, then the points (identifier, x, y, optionally both sigmas). A line
// that does not read completely, a focal length that is not above 0, a
// further number on a line and two identifiers that agree in their first 10
// characters stop the run at their line.
class OrientationFile : RecordReader {
 public:
  OrientationFile(const std::vector<std::string>& lines, Host& host,
                  const std::vector<std::string>& utf8Lines, int number)
      : RecordReader(lines, host, utf8Lines, ReaderKind::Second), which_(std::to_string(number)) {}

  std::optional<PhotoFile> read(const std::string& path) {
    PhotoFile file;
    file.name = ExtractFileName(path);
    nameFile(file.name);
    double f = 0, angles[3] = {0, 0, 0}, station[3] = {0, 0, 0};
    if (!values({&f}, Domain::Positive(), "focal length",
                "Error in reading focal length from file " + which_) ||
        !values({&angles[0], &angles[1], &angles[2]}, Domain::Finite(), "camera rotation",
                "Error in reading camera rotation parameters from file " + which_) ||
        !values({&station[0], &station[1], &station[2]}, Domain::Finite(), "camera coordinate",
                "Error in reading camera coordinates from file " + which_))
      return std::nullopt;
    file.photo = {f, {{angles[0], angles[1], angles[2]}, station[0], station[1], station[2]}};
    while (moreRecords()) {
      PhotoPointLine p;
      if (!readPoint(p)) return std::nullopt;
      file.points.push_back(p);
    }
    return file;
  }

 private:
  // The next line that is not blank holds these values and nothing more.
  bool values(std::initializer_list<double*> out, const Domain& domain, const std::string& what,
              const std::string& message) {
    moreRecords();
    std::string rest = next();
    for (double* v : out) {
      const auto value = readReal(rest, domain, what);
      if (!value) return fail(message);
      *v = *value;
    }
    return recordEnds(rest);
  }

  bool readPoint(PhotoPointLine& p) {
    std::string rest = next();
    if (!readStationName(rest, p.id)) return stopHere();
    p.id = UpperCase(p.id);
    const std::string message = "Error in reading point " + p.id + " in file " + which_ + ".";
    const auto x = readReal(rest, Domain::Finite(), "x");
    const auto y = x ? readReal(rest, Domain::Finite(), "y") : std::nullopt;
    if (!y) return fail(message);
    p.observation.x = *x;
    p.observation.y = *y;
    if (WordCount(rest) > 0) {  // both sigmas or neither
      const auto sx = readReal(rest, Domain::NonNegative(), "sigma x");
      const auto sy = sx ? readReal(rest, Domain::NonNegative(), "sigma y") : std::nullopt;
      if (!sy) return fail(message);
      if (*sx > 0 && *sy > 0) {
        p.observation.weightX = ObservationWeight(*sx);
        p.observation.weightY = ObservationWeight(*sy);
      }
    }
    return recordEnds(rest);
  }

  std::string which_;
};

void WritePhoto(ReportLines& line, const char* side, const PhotoFile& file) {
  const IntersectionPhoto& p = file.photo;
  line(side + file.name);
  line("     Focal length: " + Str(p.f, 0, 3));
  line("     Principal coordinates: (0.000,0.000)");
  line("X = " + Str(p.orientation.XL, 0, 1) + "      Y = " + Str(p.orientation.YL, 0, 1) +
       "      Z = " + Str(p.orientation.ZL, 0, 1));
  line("OMEGA = " + FormatDMS(0, 1, false, p.orientation.angles.omega));
  line("  PHI = " + FormatDMS(0, 1, false, p.orientation.angles.phi));
  line("KAPPA = " + FormatDMS(0, 1, false, p.orientation.angles.kappa));
  line();
}

void WriteHeading(ReportLines& line, const PhotoFile& left, const PhotoFile& right,
                  const std::string& reportName) {
  line(PadLeft("Space Intersection", ' ', 49));
  line(PadLeft(Replicate('-', 44), ' ', 62));
  line();
  const std::string stars = Replicate('*', static_cast<int>(left.name.size()) + 19);
  line(stars);
  line(" Left Photo File: " + left.name);
  line("Right Photo File: " + right.name);
  line("         Results: " + reportName);
  line(stars);
  line();
  line("INPUT PARAMETERS");
  line("----------------");
  WritePhoto(line, "Left photo: ", left);
  WritePhoto(line, "Right photo: ", right);
  line("Ground Coordinates");
  line("------------------");
  line(PadLeft("Point", ' ', 10) + PadLeft("X", ' ', 10) + PadLeft("Y", ' ', 10) +
       PadLeft("Z", ' ', 10) + PadLeft("xl", ' ', 10) + PadLeft("Vxl", ' ', 7) +
       PadLeft("yl", ' ', 10) + PadLeft("Vyl", ' ', 7) + PadLeft("xr", ' ', 10) +
       PadLeft("Vxr", ' ', 7) + PadLeft("yr", ' ', 10) + PadLeft("Vyr", ' ', 7));
  line(Replicate('=', 108));
}

}  // namespace

RunFiles SpaceIntersectionRunFiles(const SpaceIntersectionInput& input) {
  RunFiles files;
  files.addInput(input.leftFile).addInput(input.rightFile);
  files.addOutput(OutputRole::Report, input.reportFile);
  files.addOutput(OutputRole::Coordinates, ChangeFileExt(input.reportFile, ".GRD"));
  return files;
}

bool RunSpaceIntersection(Host& host, const SpaceIntersectionInput& input,
                          std::vector<ExchangePoint>* groundPoints) {
  const RunFiles files = SpaceIntersectionRunFiles(input);
  try {
    const auto leftText = ReadPhotoInput(host, input.leftFile);
    if (!leftText) return false;
    const auto rightText = ReadPhotoInput(host, input.rightFile);
    if (!rightText) return false;
    if (!CheckRunFiles(host, files)) return false;
    const auto left =
        OrientationFile(leftText->lines, host, leftText->utf8Lines, 1).read(input.leftFile);
    if (!left) return false;
    const auto right =
        OrientationFile(rightText->lines, host, rightText->utf8Lines, 2).read(input.rightFile);
    if (!right) return false;
    const std::string report = files.output(OutputRole::Report);
    ReportLines line;
    WriteHeading(line, *left, *right, ExtractFileName(report));
    std::string ground;
    for (const PhotoPointLine& leftPoint : left->points) {
      const std::string& id = leftPoint.id;
      const PhotoObservation* onLeft = &leftPoint.observation;
      const PhotoObservation* onRight = nullptr;
      for (const PhotoPointLine& rightPoint : right->points) {
        if (rightPoint.id != id) continue;
        onRight = &rightPoint.observation;
        break;
      }
      if (!onRight) continue;
      const IntersectedPoint p = IntersectPoint(left->photo, right->photo, *onLeft, *onRight);
      if (p.status == IntersectedPoint::Status::Skipped) continue;
      if (p.status == IntersectedPoint::Status::Bad)
        line("  *****  Point " + id + " is bad. Recheck your measurements.  *****");
      else {
        ground += id + " " + ExchangeNumber(p.X) + " " + ExchangeNumber(p.Y) + " " +
                  ExchangeNumber(p.Z) + "\r\n";
        if (groundPoints) groundPoints->push_back({id, p.Y, p.X, p.Z, ""});
      }
      line(PadLeft(id, ' ', 10) + Str(p.X, 10, 1) + Str(p.Y, 10, 1) + Str(p.Z, 10, 1) +
           Str(onLeft->x, 10, 3) + Str(p.v[0], 7, 3) + Str(onLeft->y, 10, 3) + Str(p.v[1], 7, 3) +
           Str(onRight->x, 10, 3) + Str(p.v[2], 7, 3) + Str(onRight->y, 10, 3) +
           Str(p.v[3], 7, 3));
    }
    if (!WriteWholeFile(host.outputs(), report, line.text()) ||
        !WriteWholeFile(host.outputs(), files.output(OutputRole::Coordinates), ground)) {
      host.message("Error in writing to output file.");
      return false;
    }
  } catch (const std::bad_alloc&) {
    host.message("Error: insufficient memory to run software option.");
    return false;
  }
  return true;
}

}  // namespace trv
