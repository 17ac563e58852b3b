#include "photo/conformal/conformal_3d.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/io/report_writer.h"
#include "core/io/run_data.h"
#include "core/text/reader.h"
#include "photo/conformal/conformal_3d_data.h"
#include "photo/conformal/conformal_3d_report.h"

namespace trv {

namespace {

constexpr const char* kTabIsNoSeparator =
    "A tab is not a separator in this file: separate the values with blanks or commas.";

bool AllFinite(const Conformal3DData& data, const Conformal3DFit& fit) {
  for (const auto& p : data.points) {
    const Transformed3D t = TransformConformal3D(fit, p.x, p.y, p.z);
    for (double v : {t.X, t.Y, t.Z, t.sigmaX, t.sigmaY, t.sigmaZ})
      if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

RunFiles Conformal3DRunFiles(const std::string& dataFile) {
  return DataWithReport(dataFile, ".out");
}

Conformal3DRun RunConformal3D(Host& host, const std::string& dataFile,
                              const Conformal3DOptions& options) {
  const RunFiles files = Conformal3DRunFiles(dataFile);
  Conformal3DRun run;
  run.reportPath = files.output(OutputRole::Report);
  try {
    std::vector<std::string> utf8Lines;
    const auto lines = ReadRunData(host, dataFile, files, &utf8Lines);
    if (!lines) return run;
    const auto data = ReadConformal3D(*lines, host, utf8Lines);
    if (!data) {
      // Other files take tabs as separators; here a tab joins two values
      // into one bad field, which the read error alone does not explain.
      if (std::any_of(lines->begin(), lines->end(),
                      [](const std::string& line) { return line.find('\t') != std::string::npos; }))
        host.message(kTabIsNoSeparator);
      return run;
    }
    const Conformal3DFit fit =
        FitConformal3D(data->points, {options.statistics, options.printMatrices});
    if (!fit.approximationsOk) host.message("Problems computing initial approximations.");
    if (!fit.ok() || !AllFinite(*data, fit)) {
      host.message("Solution cannot be determined. Check data file for errors.");
      return run;
    }
    if (!WriteWholeFile(host.outputs(), run.reportPath,
                        Conformal3DReport(dataFile, *data, fit, options.printMatrices))) {
      host.message("Error in writing to file.");
      return run;
    }
    run.ok = true;
  } catch (const std::bad_alloc&) {
    host.message("Sorry, Insufficient computer resources to run this adjustment.");
  }
  return run;
}

}  // namespace trv
