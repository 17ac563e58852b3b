#include "photo/orientation/space_intersection.h"

#include <new>
#include <optional>
#include <vector>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "photo/shared/exchange_number.h"
#include "photo/shared/photo_input_file.h"
#include "photo/orientation/space_intersection_solve.h"
#include "photo/shared/report_lines.h"

namespace trv {

namespace {

double ObservationWeight(double sigma) { return sigma > 0 ? 1 / (sigma * sigma) : 1; }

struct PhotoFile {
  std::string name;  // without directory
  IntersectionPhoto photo;
  std::vector<std::string> points;  // the point lines, blank ones left out
};

std::optional<PhotoFile> ReadHeader(const std::string& path, const std::vector<std::string>& lines,
                                    int number, Reader& reader, Host& host) {
  const std::string which = std::to_string(number);
  PhotoFile file;
  file.name = ExtractFileName(path);
  std::vector<std::string> content;
  for (const std::string& line : lines)
    if (WordCount(line) > 0) content.push_back(line);
  auto line = [&](std::size_t i) { return i < content.size() ? content[i] : std::string(); };
  reader.CurrentLine = line(0);
  std::string rest = reader.CurrentLine;
  const auto f = reader.ReadDouble(rest);
  if (!f) {
    host.message("Error in reading focal length from file " + which);
    return std::nullopt;
  }
  reader.CurrentLine = rest = line(1);
  const auto omega = reader.ReadDouble(rest);
  const auto phi = omega ? reader.ReadDouble(rest) : std::nullopt;
  const auto kappa = phi ? reader.ReadDouble(rest) : std::nullopt;
  if (!kappa) {
    host.message("Error in reading camera rotation parameters from file " + which);
    return std::nullopt;
  }
  reader.CurrentLine = rest = line(2);
  const auto XL = reader.ReadDouble(rest);
  const auto YL = XL ? reader.ReadDouble(rest) : std::nullopt;
  const auto ZL = YL ? reader.ReadDouble(rest) : std::nullopt;
  if (!ZL) {
    host.message("Error in reading camera coordinates from file " + which);
    return std::nullopt;
  }
  file.photo = {*f, {{*omega, *phi, *kappa}, *XL, *YL, *ZL}};
  if (content.size() > 3) file.points.assign(content.begin() + 3, content.end());
  return file;
}

// x, y and the optional sigmas after the identifier; nothing after the
// message naming the point and the file.
std::optional<PhotoObservation> ReadObservation(const std::string& line, const std::string& id,
                                                int number, Reader& reader, Host& host) {
  reader.CurrentLine = line;
  std::string rest = line;
  reader.NextToken(rest);
  PhotoObservation o;
  const auto x = reader.ReadDouble(rest);
  const auto y = x ? reader.ReadDouble(rest) : std::nullopt;
  std::optional<double> sx = 0, sy = 0;
  if (y && WordCount(rest) >= 2) {
    sx = reader.ReadDouble(rest);
    sy = sx ? reader.ReadDouble(rest) : std::nullopt;
  }
  if (!y || !sy) {
    host.message("Error in reading point " + id + " in file " + std::to_string(number) + ".");
    return std::nullopt;
  }
  o.x = *x;
  o.y = *y;
  if (*sx > 0 && *sy > 0) {
    o.weightX = ObservationWeight(*sx);
    o.weightY = ObservationWeight(*sy);
  }
  return o;
}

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
    Reader reader(host, ReaderKind::Second);
    const auto left = ReadHeader(input.leftFile, leftText->lines, 1, reader, host);
    if (!left) return false;
    const auto right = ReadHeader(input.rightFile, rightText->lines, 2, reader, host);
    if (!right) return false;
    const std::string report = files.output(OutputRole::Report);
    ReportLines line;
    WriteHeading(line, *left, *right, ExtractFileName(report));
    std::string ground;
    for (const std::string& leftLine : left->points) {
      std::string rest = leftLine;
      const std::string id = UpperCase(reader.NextToken(rest));
      const auto onLeft = ReadObservation(leftLine, id, 1, reader, host);
      if (!onLeft) return false;
      std::optional<PhotoObservation> onRight;
      for (const std::string& rightLine : right->points) {
        std::string other = rightLine;
        if (UpperCase(reader.NextToken(other)) != id) continue;
        onRight = ReadObservation(rightLine, id, 2, reader, host);
        if (!onRight) return false;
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
