#include "photo/orientation/interior_orientation.h"

#include <new>
#include <optional>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "core/text/reader.h"
#include "core/text/record_reader.h"
#include "photo/orientation/interior_orientation_report.h"
#include "photo/shared/control_file.h"
#include "photo/shared/photo_input_file.h"

namespace trv {

namespace {

// 1/sigma^2, and 100 for a sigma of 0 (an exactly measured mark).
double FiducialWeight(double sigma) { return sigma == 0 ? 100 : 1 / (sigma * sigma); }

// The measured file: n fiducial lines, then the points to transform, one a
// line (identifier, x, y, optionally both sigmas and then the digitizer's
// count of clicks). A line that does not read
// completely, a further number, or two identifiers that agree in their first
// 10 characters stop the reading at their line: no point is dropped unsaid.
class MeasuredFile : RecordReader {
 public:
  MeasuredFile(const std::vector<std::string>& lines, Host& host,
               const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines, ReaderKind::Second) {}

  std::optional<InteriorOrientationData> read(int fiducials, const TextFile& control,
                                              const std::string& controlName) {
    InteriorOrientationData data;
    for (int i = 1; i <= fiducials; ++i) {
      const std::string number = std::to_string(i);
      std::string rest = next();
      std::string id;
      if (!readStationName(rest, id))
        return failed("Error in reading measured point Id in line " + number);
      id = UpperCase(id);
      const auto found = ControlFile(control.lines, host_, controlName, 2, false)
                             .find(id, "Error in reading " + id + " in control file.");
      if (!found.readable) return std::nullopt;
      if (!found.values) {
        host_.message("Control station " + id + " not found in control file.");
        return std::nullopt;
      }
      auto p = std::optional<AffinePoint2D>(AffinePoint2D{});
      p->X = (*found.values)[0];
      p->Y = (*found.values)[1];
      const Measured m = readMeasured(rest, "Error in reading measured x in line " + number,
                                      "Error in reading measured y in line " + number);
      if (!m.ok) return std::nullopt;
      p->x = m.x;
      p->y = m.y;
      if (m.sigmas) {
        p->weightX = FiducialWeight(m.sx);
        p->weightY = FiducialWeight(m.sy);
      }
      data.fiducialIds.push_back(id);
      data.fiducials.push_back(*p);
    }
    while (moreRecords()) {
      std::string rest = next();
      PhotoPoint p;
      if (!readStationName(rest, p.id)) return stopped();
      p.id = UpperCase(p.id);
      const Measured m = readMeasured(rest, {}, {});
      if (!m.ok) return std::nullopt;
      p.x = m.x;
      p.y = m.y;
      data.points.push_back(p);
    }
    return data;
  }

 private:
  struct Measured {
    bool ok = false;
    double x = 0, y = 0;
    bool sigmas = false;
    double sx = 0, sy = 0;
  };


  // x, y and, when given, both sigmas; the messages (where given) on failure.
  Measured readMeasured(std::string& rest, const std::string& xMessage,
                        const std::string& yMessage) {
    Measured m;
    const auto stop = [&](const std::string& message) {
      if (message.empty())
        stopHere();
      else
        fail(message);
      return m;
    };
    const auto x = readReal(rest, Domain::Finite(), "measured x");
    if (!x) return stop(xMessage);
    const auto y = readReal(rest, Domain::Finite(), "measured y");
    if (!y) return stop(yMessage);
    m.x = *x;
    m.y = *y;
    if (WordCount(rest) > 0) {  // both sigmas or neither
      const auto sx = readReal(rest, Domain::NonNegative(), "sigma x");
      if (!sx) return stop({});
      const auto sy = readReal(rest, Domain::NonNegative(), "sigma y");
      if (!sy) return stop({});
      m.sigmas = true;
      m.sx = *sx;
      m.sy = *sy;
      // The digitizer writes the number of clicks after the sigmas.
      if (WordCount(rest) > 0 && !readInteger(rest, Domain::Count(2, 1 << 30), "repetitions"))
        return stop({});
    }
    m.ok = recordEnds(rest);
    return m;
  }
};

}  // namespace

RunFiles InteriorOrientationRunFiles(const InteriorOrientationInput& input) {
  RunFiles files = DataWithReport(input.measuredFile, ".out");
  files.addInput(input.fiducialFile);
  files.addOutput(OutputRole::Exchange, ChangeFileExt(input.measuredFile, ".res"));
  return files;
}

bool RunInteriorOrientation(Host& host, const InteriorOrientationInput& input,
                            std::string& reportPath) {
  if (2 * input.fiducials - 6 < 0) {
    host.message("Insufficient data for solution!\nYou must observe at least 3 fiducial/control "
                 "points.");
    return false;
  }
  if (!Domain::Positive().accepts(input.focalLength)) {
    host.message(OutOfDomainMessage("the focal length", Domain::Positive()));
    return false;
  }
  const RunFiles files = InteriorOrientationRunFiles(input);
  const std::string report = files.output(OutputRole::Report);
  const std::string photo = files.output(OutputRole::Exchange);
  try {
    const auto measured = ReadPhotoInput(host, input.measuredFile);
    if (!measured) return false;
    const auto control = ReadPhotoInput(host, input.fiducialFile);
    if (!control) return false;
    if (!CheckRunFiles(host, files)) return false;
    const auto data = MeasuredFile(measured->lines, host, measured->utf8Lines)
                          .read(input.fiducials, *control, ExtractFileName(input.fiducialFile));
    if (!data) return false;
    const AffineFit2D fit = FitAffine2D(data->fiducials);
    if (!fit.ok()) {
      host.message("Solution cannot be determined. Check data file for errors.");
      return false;
    }
    if (!WriteWholeFile(host.outputs(), report,
                        InteriorOrientationReport(ExtractFileName(report), *data, fit)) ||
        !WriteWholeFile(host.outputs(), photo,
                        InteriorOrientationPhotoFile(input.focalLength, *data, fit))) {
      host.message("Error in creating output file.");
      return false;
    }
  } catch (const std::bad_alloc&) {
    host.message("Insufficient memory to run adjustment.");
    return false;
  }
  reportPath = report;
  return true;
}

}  // namespace trv
