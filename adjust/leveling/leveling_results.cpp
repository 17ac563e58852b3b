#include <cmath>

#include "adjust/leveling/leveling.h"
#include "adjust/shared/report_layout.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"

namespace trv {

bool WriteLevelResults(const LevelNetwork& net, const LevelSolution& sol, Host& host) {
  const int ed = net.elevDecimals, hd = net.diffDecimals;
  ReportWriter out(host.outputs());
  if (out.openAppend(net.reportName)) {
    WriteEmptyLines(out, 2);
    WriteBanner(out, 30, "Adjusted Elevation Differences");
    out.line(Right("From", 10) + Right("To", 10) + Right("Elevation Difference", 25) +
             Right("V", 8) + Right("S", 8));
    out.line(Replicate('=', 61));
    for (std::size_t j = 0; j < net.observations.size(); ++j) {
      const LevelObs& o = net.observations[j];
      out.line(Right(o.from, 10) + Right(o.to, 10) + Str(sol.adjustedDifferences[j], 15, hd) +
               Str(sol.residuals[j], 18, hd) + Str(sol.differenceSds[j], 8, hd + 1));
    }
    WriteEmptyLines(out, 2);
    WriteBanner(out, 19, "Adjusted Elevations");
    out.line(Right("Station", 10) + Right("Elevation", ed + 12) + Right("S", ed + 5));
    out.line(Replicate('=', 2 * ed + 29));
    for (int k = 1; k <= net.unknownCount(); ++k) {
      const int s = net.benchmarkCount + k;
      out.line(Right(net.stations.name(s), 10) + Str(net.elevations[s - 1], ed + 10, ed) +
               Str(sol.elevationSds[k - 1], ed + 9, ed + 1));
    }
    WriteEmptyLines(out, 2);
    out.line("Standard Deviation of Unit Weight: " +
             Str(std::sqrt(sol.referenceVariance), 0, 3));
  }
  if (!out.close()) {
    host.message("Error in generating output file.");
    return false;
  }
  return true;
}

}  // namespace trv
