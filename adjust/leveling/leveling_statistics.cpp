// The statistical testing section of the leveling report. A network without
// redundancy never gets here: its adjustment fails before the report.

#include "adjust/leveling/leveling.h"
#include "adjust/shared/report_layout.h"
#include "adjust/shared/statistics_layout.h"
#include "core/io/report_writer.h"
#include "core/text/format.h"

namespace trv {

namespace {

std::string WhyNotTested(const LevelNetwork& net) {
  if (net.useDistances)
    return "the test needs standard deviations; the observations are weighted by their line "
           "lengths.";
  return "the test needs a standard deviation on every observation line; the file gives " +
         std::to_string(net.weightingLines) + " of " + std::to_string(net.observations.size()) +
         ".";
}

std::vector<ObservationTest> TestDifferences(const LevelNetwork& net, const LevelSolution& sol) {
  // The a priori reference variance 1 with true standard deviations, else S0^2.
  const double variance = net.allSigmasGiven() ? 1.0 : sol.referenceVariance;
  std::vector<ObservationTest> tests;
  tests.reserve(net.observations.size());
  for (std::size_t j = 0; j < net.observations.size(); ++j)
    tests.push_back(TestObservation(sol.residuals[j], net.weight(net.observations[j]),
                                    sol.differenceCofactors[j], variance));
  return tests;
}

void WriteDifferenceTests(ReportWriter& out, const LevelNetwork& net,
                          const std::vector<ObservationTest>& tests) {
  WriteSubsectionTitle(out, "Elevation Differences Tested");
  out.line(Right("From", 10) + Right("To", 10) + TestColumnsHeader());
  out.line(Replicate('=', 43));
  double sum = 0;
  for (std::size_t j = 0; j < tests.size(); ++j) {
    out.line(Right(net.observations[j].from, 10) + Right(net.observations[j].to, 10) +
             TestColumns(tests[j]));
    sum += tests[j].redundancy;
  }
  WriteRedundancySum(out, sum, net.degreesOfFreedom());
}

void WriteSuspect(ReportWriter& out, const LevelNetwork& net,
                  const std::vector<ObservationTest>& tests) {
  const auto j = LargestStandardizedResidual(tests);
  if (!j) return WriteFirstSuspect(out, {}, nullptr);
  const LevelObs& o = net.observations[*j];
  WriteFirstSuspect(out, "difference " + o.from + " - " + o.to, &tests[*j]);
}

}  // namespace

bool WriteLevelStatistics(const LevelNetwork& net, const LevelSolution& sol, Host& host) {
  const std::vector<ObservationTest> tests = TestDifferences(net, sol);
  std::optional<VarianceTest> variance;
  if (net.allSigmasGiven())
    variance = TestReferenceVariance(
        sol.referenceVariance * static_cast<double>(net.degreesOfFreedom()), net.degreesOfFreedom());
  ReportWriter out(host.outputs());
  if (out.openAppend(net.reportName)) {
    WriteStatisticsTitle(out);
    WriteTestBasis(out, net.allSigmasGiven());
    WriteVarianceTest(out, variance, WhyNotTested(net));
    WriteDifferenceTests(out, net, tests);
    WriteSuspect(out, net, tests);
  }
  if (!out.close()) {
    host.message("Error in generating output file.");
    return false;
  }
  return true;
}

}  // namespace trv
