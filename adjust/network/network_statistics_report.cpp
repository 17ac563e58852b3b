// The statistical testing section of the horizontal network report.

#include <algorithm>
#include <cmath>
#include <numeric>

#include "adjust/network/network_statistics.h"
#include "adjust/shared/report_layout.h"
#include "adjust/shared/statistics_layout.h"
#include "core/io/report_table.h"
#include "core/io/report_writer.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

std::string WhyNotTested(const Network& net) {
  return "the test needs a standard deviation on every observation line; the file gives " +
         std::to_string(net.sigmaLines) + " of " + std::to_string(net.observationCount()) + ".";
}

void WriteDistanceTests(ReportWriter& out, const Network& net, const NetworkTesting& t) {
  if (net.distances.empty()) return;
  WriteSubsectionTitle(out, "Distance Observations Tested");
  out.line(Right("Station", 10) + Right("Station", 10));
  out.line(Right("Occupied", 10) + Right("Sighted", 10) + TestColumnsHeader());
  out.line(Replicate('=', 43));
  WriteTableRows(out, net.distances.size(), [&](std::size_t i) {
    return Right(net.distances[i].from, 10) + Right(net.distances[i].to, 10) +
           TestColumns(t.distances[i]);
  });
}

void WriteAngleTests(ReportWriter& out, const Network& net, const NetworkTesting& t) {
  if (net.angles.empty()) return;
  WriteSubsectionTitle(out, "Angle Observations Tested");
  out.line(Right("Station", 15) + Right("Station", 15) + Right("Station", 15));
  out.line(Right("Backsighted", 15) + Right("Occupied", 15) + Right("Foresighted", 15) +
           TestColumnsHeader());
  out.line(Replicate('=', 68));
  WriteTableRows(out, net.angles.size(), [&](std::size_t i) {
    const AngleObs& a = net.angles[i];
    return Right(a.backsight, 15) + Right(a.occupied, 15) + Right(a.foresight, 15) +
           TestColumns(t.angles[i]);
  });
}

void WriteAzimuthTests(ReportWriter& out, const Network& net, const NetworkTesting& t) {
  if (net.azimuths.empty()) return;
  WriteSubsectionTitle(out, "Azimuth Observations Tested");
  out.line(Right("Station", 10) + Right("Station", 10));
  out.line(Right("Occupied", 10) + Right("Sighted", 10) + TestColumnsHeader());
  out.line(Replicate('=', 43));
  WriteTableRows(out, net.azimuths.size(), [&](std::size_t i) {
    return Right(net.azimuths[i].from, 10) + Right(net.azimuths[i].to, 10) +
           TestColumns(t.azimuths[i]);
  });
}

double RedundancySum(const NetworkTesting& t) {
  double sum = 0;
  for (const auto* tests : {&t.distances, &t.angles, &t.azimuths})
    for (const ObservationTest& test : *tests) sum += test.redundancy;
  return sum;
}

// The observation with the largest standardized residual, named as in the tables.
void WriteSuspect(ReportWriter& out, const Network& net, const NetworkTesting& t) {
  const ObservationTest* largest = nullptr;
  std::string name;
  auto consider = [&](const std::vector<ObservationTest>& tests, auto describe) {
    const auto i = LargestStandardizedResidual(tests);
    if (!i || (largest && std::fabs(tests[*i].standardized) <= std::fabs(largest->standardized)))
      return;
    largest = &tests[*i];
    name = describe(*i);
  };
  consider(t.distances, [&](std::size_t i) {
    return "distance " + net.distances[i].from + " - " + net.distances[i].to;
  });
  consider(t.angles, [&](std::size_t i) {
    const AngleObs& a = net.angles[i];
    return "angle " + a.backsight + " - " + a.occupied + " - " + a.foresight;
  });
  consider(t.azimuths, [&](std::size_t i) {
    return "azimuth " + net.azimuths[i].from + " - " + net.azimuths[i].to;
  });
  WriteFirstSuspect(out, name, largest);
}

std::string EllipseColumns(const ErrorEllipse& e, int cd) {
  const double k = ConfidenceEllipseScale();
  return Str(e.su, cd + 8, cd + 1) + Str(e.sv, cd + 8, cd + 1) + Str(e.azimuth * kRadToDeg, 9, 2) +
         "\xB0" + Str(k * e.su, cd + 10, cd + 1) + Str(k * e.sv, cd + 10, cd + 1);
}

std::string EllipseHeader(int cd) {
  return Right("Su", cd + 8) + Right("Sv", cd + 8) + Right("t", 9) + " " + Right("Su 95%", cd + 10) +
         Right("Sv 95%", cd + 10);
}

void WriteConfidenceEllipses(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  const int cd = net.coordDecimals;
  WriteSubsectionTitle(out, "95 % Confidence Error Ellipses");
  out.line("The standard ellipses above (scaled by S0^2), and the 95 % ellipses: the");
  out.line("standard ones times " + Str(ConfidenceEllipseScale(), 0, 4) +
           ", the square root of chi-square(2, 0.95).");
  out.line();
  out.line(Right("Station", 10) + EllipseHeader(cd));
  out.line(Replicate('=', 4 * cd + 56));
  WriteTableRows(out, static_cast<std::size_t>(net.unknownStationCount()), [&](std::size_t k) {
    return Right(net.stations.name(net.controlCount + 1 + static_cast<int>(k)), 10) +
           EllipseColumns(sol.stations[k].ellipse, cd);
  });
}

void WriteRelativeEllipses(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  if (sol.pairs.empty()) return;
  const int cd = net.coordDecimals;
  WriteSubsectionTitle(out, "Relative Error Ellipses");
  out.line("Of the coordinate differences between unknown stations that share an");
  out.line("observation, scaled by S0^2; 95 % as above.");
  out.line();
  out.line(Right("Station", 10) + Right("Station", 10) + EllipseHeader(cd));
  out.line(Replicate('=', 4 * cd + 66));
  WriteTableRows(out, sol.pairs.size(), [&](std::size_t i) {
    const StationPair& p = sol.pairs[i];
    const CoordinateCofactors& q = p.cofactors;
    const ErrorEllipse e = StandardErrorEllipse(q.qee, q.qnn, q.qen, sol.referenceVariance);
    return Right(net.stations.name(p.first), 10) + Right(net.stations.name(p.second), 10) +
           EllipseColumns(e, cd);
  });
}

// With reference variance 1: the precision the file's standard deviations
// alone give the stations.
void WriteAPrioriStations(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  const int cd = net.coordDecimals;
  WriteSubsectionTitle(out, "A Priori Standard Deviations (reference variance 1)");
  out.line("From the standard deviations of the file alone, not from the data.");
  out.line();
  out.line(Right("Station", 10) + Right("Sn", cd + 8) + Right("Se", cd + 8) + Right("Su", cd + 8) +
           Right("Sv", cd + 8) + Right("t", 9));
  out.line(Replicate('=', 4 * cd + 52));
  for (int k = 0; k < net.unknownStationCount(); ++k) {
    const CoordinateCofactors& q = sol.stations[k].cofactors;
    const ErrorEllipse e = StandardErrorEllipse(q.qee, q.qnn, q.qen, 1.0);
    out.line(Right(net.stations.name(net.controlCount + 1 + k), 10) +
             Str(std::sqrt(std::max(0.0, q.qnn)), cd + 8, cd + 1) +
             Str(std::sqrt(std::max(0.0, q.qee)), cd + 8, cd + 1) + Str(e.su, cd + 8, cd + 1) +
             Str(e.sv, cd + 8, cd + 1) + Str(e.azimuth * kRadToDeg, 9, 2) + "\xB0");
  }
}

void WriteWithoutRedundancy(ReportWriter& out, const Network& net, const NetworkSolution& sol) {
  WriteNoRedundancy(out);
  if (net.allSigmasGiven())
    WriteAPrioriStations(out, net, sol);
  else {
    out.line();
    out.line("Without a standard deviation on every observation line not even the a");
    out.line("priori precision is known.");
  }
}

}  // namespace

bool WriteNetworkStatistics(const Network& net, const NetworkSolution& solution, Host& host) {
  const NetworkTesting testing = TestNetwork(net, solution);
  ReportWriter out(host.outputs());
  if (out.openAppend(net.reportName)) {
    WriteStatisticsTitle(out);
    if (testing.degreesOfFreedom <= 0) {
      WriteWithoutRedundancy(out, net, solution);
    } else {
      WriteTestBasis(out, testing.aPrioriVariance);
      WriteVarianceTest(out, testing.variance, WhyNotTested(net));
      WriteDistanceTests(out, net, testing);
      WriteAngleTests(out, net, testing);
      WriteAzimuthTests(out, net, testing);
      WriteRedundancySum(out, RedundancySum(testing), testing.degreesOfFreedom);
      WriteConfidenceEllipses(out, net, solution);
      WriteRelativeEllipses(out, net, solution);
      WriteSuspect(out, net, testing);
    }
  }
  if (!out.close()) {
    host.message("Error in writing to output file.");
    return false;
  }
  return true;
}

}  // namespace trv
