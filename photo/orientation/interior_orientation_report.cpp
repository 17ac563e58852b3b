#include "photo/orientation/interior_orientation_report.h"

#include <cmath>

#include "core/text/format.h"
#include "photo/shared/exchange_number.h"
#include "photo/shared/report_lines.h"

namespace trv {

namespace {

// S0^2 with 4 decimals, or with 4 significant digits in scientific form
// when those decimals would show no digit of it ("1.672E-5").
std::string ReferenceVariance(double variance) {
  const std::string fixed = Str(variance, 0, 4);
  if (variance <= 0 || fixed != "0.0000") return fixed;
  return FormatScientific(10, variance).substr(1);
}

void WriteParameters(ReportLines& line, const AffineFit2D& fit) {
  const bool statistics = fit.redundancy > 0;
  const char* names[6] = {" a = ", " b = ", " c = ", " d = ", " e = ", " f = "};
  line();
  line(statistics ? "Transformation Parameters, estimated errors, and t-values"
                  : "Transformation Parameters:");
  for (int k = 0; k < 6; ++k) {
    const int decimals = k == 2 || k == 5 ? 3 : 5;
    std::string s = names[k] + Str(fit.p[k], 12, decimals);
    if (statistics) {
      s += " \xB1" + Str(fit.sigma[k], 12, decimals);
      // Exact fiducials leave no error to divide by: no t-value then.
      if (fit.sigma[k] > 0) s += "    t-value: " + Str(std::fabs(fit.p[k] / fit.sigma[k]), 0, 2);
    }
    line(s);
  }
  line();
  if (statistics)
    line("Adjustment's Reference Variance = " + ReferenceVariance(fit.variance));
  else
    line("*******   Unique Solution Obtained !!  *******");
  line();
}

}  // namespace

std::string InteriorOrientationReport(const std::string& reportName,
                                      const InteriorOrientationData& data,
                                      const AffineFit2D& fit) {
  ReportLines line;
  line("Interior Orientation - Two Dimensional Affine Coordinate Transformation");
  line(Replicate('-', 71));
  line("File >> " + reportName);
  line();
  line("ax + by + c = X + VX");
  line("dx + ey + f = Y + VY");
  line();
  line("Transformed Control Points");
  line(PadLeft("POINT", ' ', 10) + PadLeft("X", ' ', 10) + PadLeft("Y", ' ', 13) +
       PadLeft("VX", ' ', 11) + PadLeft("VY", ' ', 10));
  line(Replicate('-', 57));
  for (std::size_t i = 0; i < data.fiducials.size(); ++i) {
    const AffinePoint2D& p = data.fiducials[i];
    line(PadLeft(data.fiducialIds[i], ' ', 10) + " " + FormatNumber(12, 3, p.X) + " " +
         FormatNumber(12, 3, p.Y) + " " + FormatNumber(8, 3, fit.vX[i]) + " " +
         FormatNumber(8, 3, fit.vY[i]));
  }
  WriteParameters(line, fit);
  const bool statistics = fit.redundancy > 0;
  line("Transformed Points");
  std::string heads = PadLeft("POINT", ' ', 10) + PadLeft("X", ' ', 10) + PadLeft("Y", ' ', 13);
  if (statistics) heads += PadLeft("\xB1Sx", ' ', 11) + PadLeft("\xB1Sy", ' ', 10);
  line(heads);
  line(Replicate('-', statistics ? 54 : 37));
  for (const PhotoPoint& p : data.points) {
    const AffineTransformed t = TransformAffine2D(fit, p.x, p.y);
    std::string s = PadLeft(p.id, ' ', 10) + " " + FormatNumber(12, 3, t.X) + " " +
                    FormatNumber(12, 3, t.Y);
    if (statistics) s += " " + FormatNumber(8, 3, t.sigmaX) + " " + FormatNumber(8, 3, t.sigmaY);
    line(s);
  }
  return line.text();
}

std::string InteriorOrientationPhotoFile(double focalLength, const InteriorOrientationData& data,
                                         const AffineFit2D& fit) {
  std::string text = ExchangeNumber(focalLength) + "\r\n" +
                     std::to_string(data.points.size()) + "\r\n";
  for (const PhotoPoint& p : data.points) {
    const AffineTransformed t = TransformAffine2D(fit, p.x, p.y);
    text += p.id + " " + ExchangeNumber(t.X) + " " + ExchangeNumber(t.Y);
    if (fit.redundancy > 0) text += " " + ExchangeNumber(t.sigmaX) + " " + ExchangeNumber(t.sigmaY);
    text += "\r\n";
  }
  return text;
}

}  // namespace trv
