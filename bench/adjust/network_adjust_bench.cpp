// The adjustments from data file to full report on generated networks, each
// phase timed, with the process's peak resident memory during that phase
// (VmHWM, reset at its start; what earlier phases still hold is included).
//   BM_AdjustNetwork/FORM/N/T   horizontal grid networks of N = 1,000, 10,000
//       and 100,000 stations, T = 0 without and 1 with the statistical testing
//       section, FORM supernodal (the program's sparse factorisation) or
//       simplicial (the earlier one, for comparison): read and list, iterate
//       and solve (with the inverse subset), statistics and report, testing.
//   BM_AdjustLeveling/N/T       leveling networks of 10,000 and 100,000
//       stations, likewise: read and list, solve, report, testing.
//   BM_AdjustGps/N/T            GPS networks of 1,000 and 10,000 stations:
//       read, solve, report with or without its testing section.
// TRIVANTA_BENCH_MILLION=1 adds networks of 1,000,000 stations (horizontal,
// supernodal, and leveling; about two minutes and 5.5 GiB for the first).
// Each phase reports elapsed seconds (NAME_s), processor seconds of all
// threads (NAME_cpu_s: the steadier figure on a shared machine) and its peak
// memory (NAME_MiB). Run one case per
// process for clean peaks, e.g.
//   network_adjust_bench --benchmark_filter='BM_AdjustNetwork/supernodal/10000/1'
//
//   network_adjust_bench                         run the benchmarks
//   network_adjust_bench --generate N FILE [SEED]  write a generated network
//   network_adjust_bench --generate-leveling N FILE [SEED]  ... a leveling network
//   network_adjust_bench --generate-gps N FILE [SEED]  ... a GPS network
//   network_adjust_bench --compare N             adjust a generated network of N
//       stations with both sparse forms; print the largest differences of
//       coordinates (m) and of statistics (relative); fail beyond 1e-6 m or 1e-9

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "adjust/control/control_adjustment.h"
#include "adjust/control/control_reader.h"
#include "adjust/control/control_report.h"
#include "adjust/gps/gps_network.h"
#include "adjust/leveling/leveling.h"
#include "adjust/network/network_listing.h"
#include "adjust/network/network_reader.h"
#include "adjust/network/network_results.h"
#include "adjust/network/network_solver.h"
#include "adjust/network/network_statistics.h"
#include "bench/bench_support.h"
#include "bench/adjust/control/control_survey_generator.h"
#include "bench/adjust/gps/gps_network_generator.h"
#include "bench/adjust/leveling/leveling_network_generator.h"
#include "bench/adjust/network/network_generator.h"

namespace {

using trv::bench::GeneratedFile;
using trv::bench::PeakMemoryMiB;
using trv::bench::ResetPeakMemory;
using trv::bench::Seconds;

std::string NetworkFile(int stations) {
  return GeneratedFile<trv::bench::NetworkGenerator>("grid", stations);
}

// Processor time of the whole process (every thread), user and system.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Each named phase's elapsed time, processor time (all threads: on a shared
// machine the steadier figure) and peak memory, reported as NAME_s,
// NAME_cpu_s and NAME_MiB.
class Phases {
 public:
  void start() {
    ResetPeakMemory();
    from_ = std::chrono::steady_clock::now();
    processorFrom_ = ProcessorSeconds();
  }
  void stop(const std::string& name) {
    seconds_[name] += Seconds(from_);
    processor_[name] += ProcessorSeconds() - processorFrom_;
    peak_[name] = std::max(peak_[name], PeakMemoryMiB());
  }
  void report(benchmark::State& state) const {
    const double runs = static_cast<double>(state.iterations());
    for (const auto& [name, seconds] : seconds_) state.counters[name + "_s"] = seconds / runs;
    for (const auto& [name, seconds] : processor_) state.counters[name + "_cpu_s"] = seconds / runs;
    for (const auto& [name, peak] : peak_) state.counters[name + "_MiB"] = peak;
  }

 private:
  std::chrono::steady_clock::time_point from_;
  double processorFrom_ = 0;
  std::map<std::string, double> seconds_, processor_, peak_;
};

void BM_AdjustNetwork(benchmark::State& state, trv::SolverChoice form) {
  const std::string path = NetworkFile(static_cast<int>(state.range(0)));
  const bool statistics = state.range(1) != 0;
  Phases phases;
  for (auto _ : state) {
    trv::bench::SilentHost host;
    trv::Network net;
    trv::NetworkSolution solution;
    phases.start();
    bool ok = trv::ReadNetworkFile(path, host, net) && trv::WriteNetworkListing(net, host);
    phases.stop("read_list");
    phases.start();
    ok = ok && trv::AdjustNetwork(net, host, solution, form);
    phases.stop("solve");
    phases.start();
    ok = ok && trv::WriteNetworkResults(net, solution, host);
    phases.stop("stats_report");
    phases.start();
    if (statistics) ok = ok && trv::WriteNetworkStatistics(net, solution, host);
    phases.stop("testing");
    if (!ok || solution.outcome != trv::IterationOutcome::Converged) {
      state.SkipWithError("the adjustment failed");
      break;
    }
    std::filesystem::remove(net.reportName);
  }
  phases.report(state);
}

BENCHMARK_CAPTURE(BM_AdjustNetwork, supernodal, trv::SolverChoice::Automatic)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_AdjustNetwork, simplicial, trv::SolverChoice::Simplicial)
    ->ArgsProduct({{10000, 100000}, {1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The 3D control survey (GNSS vectors with direction sets, slope distances and
// zenith angles, on the ellipsoid) of the same sizes, to set beside the
// horizontal network: read, iterate and solve, report, with its testing.
void BM_AdjustControlSurvey(benchmark::State& state) {
  const std::string path = GeneratedFile<trv::bench::ControlSurveyGenerator>(
      "control", static_cast<int>(state.range(0)));
  const auto statistics =
      state.range(1) != 0 ? trv::StatisticsSection::Appended : trv::StatisticsSection::Omitted;
  Phases phases;
  for (auto _ : state) {
    trv::bench::SilentHost host;
    trv::ControlNetwork net;
    trv::ControlSolution solution;
    phases.start();
    bool ok = trv::ReadControlNetwork(path, host, net);
    phases.stop("read_list");
    phases.start();
    ok = ok && trv::AdjustControlNetwork(net, host, solution);
    phases.stop("solve");
    phases.start();
    ok = ok && trv::WriteControlReport(net, solution, statistics, host);
    phases.stop("report");
    if (!ok || !solution.converged) {
      state.SkipWithError("the adjustment failed");
      break;
    }
    std::filesystem::remove(net.reportName);
  }
  phases.report(state);
}

BENCHMARK(BM_AdjustControlSurvey)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_AdjustLeveling(benchmark::State& state) {
  const std::string path = GeneratedFile<trv::bench::LevelingNetworkGenerator>(
      "leveling", static_cast<int>(state.range(0)));
  const bool statistics = state.range(1) != 0;
  Phases phases;
  for (auto _ : state) {
    trv::bench::SilentHost host;
    trv::LevelNetwork net;
    trv::LevelSolution solution;
    phases.start();
    bool ok = trv::ReadLevelFile(path, false, host, net);
    phases.stop("read_list");
    phases.start();
    ok = ok && trv::AdjustLeveling(net, host, solution);
    phases.stop("solve");
    phases.start();
    ok = ok && trv::WriteLevelResults(net, solution, host);
    phases.stop("report");
    phases.start();
    if (statistics) ok = ok && trv::WriteLevelStatistics(net, solution, host);
    phases.stop("testing");
    if (!ok) {
      state.SkipWithError("the adjustment failed");
      break;
    }
    std::filesystem::remove(net.reportName);
  }
  phases.report(state);
}

BENCHMARK(BM_AdjustLeveling)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

void RegisterMillionStationCases() {
  const char* wanted = std::getenv("TRIVANTA_BENCH_MILLION");
  if (!wanted || std::string(wanted) != "1") return;
  for (int testing : {0, 1}) {
    benchmark::RegisterBenchmark("BM_AdjustNetwork/supernodal", BM_AdjustNetwork,
                                 trv::SolverChoice::Automatic)
        ->Args({1000000, testing})
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_AdjustLeveling", BM_AdjustLeveling)
        ->Args({1000000, testing})
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
  }
}

// The largest difference between the two sparse forms on one generated
// network: coordinates in metres, statistics relative.
int Compare(int stations) {
  const std::string path = NetworkFile(stations);
  trv::bench::SilentHost host;
  trv::Network a, b;
  trv::NetworkSolution sa, sb;
  if (!trv::ReadNetworkFile(path, host, a) || !trv::ReadNetworkFile(path, host, b)) return 1;
  auto t = std::chrono::steady_clock::now();
  if (!trv::AdjustNetwork(a, host, sa, trv::SolverChoice::Sparse)) return 1;
  std::printf("supernodal: %.2f s\n", Seconds(t));
  t = std::chrono::steady_clock::now();
  if (!trv::AdjustNetwork(b, host, sb, trv::SolverChoice::Simplicial)) return 1;
  std::printf("simplicial: %.2f s\n", Seconds(t));
  double coordinates = 0, statistics = 0;
  auto relative = [&](double x, double y) {
    if (y != 0) statistics = std::max(statistics, std::fabs(x - y) / std::fabs(y));
  };
  for (int s = 1; s <= a.stationCount(); ++s)
    coordinates = std::max({coordinates, std::fabs(a.point(s).easting - b.point(s).easting),
                            std::fabs(a.point(s).northing - b.point(s).northing)});
  relative(sa.referenceVariance, sb.referenceVariance);
  for (std::size_t k = 0; k < sa.stations.size(); ++k) {
    relative(sa.stations[k].sn, sb.stations[k].sn);
    relative(sa.stations[k].se, sb.stations[k].se);
    relative(sa.stations[k].ellipse.su, sb.stations[k].ellipse.su);
    relative(sa.stations[k].ellipse.sv, sb.stations[k].ellipse.sv);
  }
  for (std::size_t k = 0; k < sa.pairs.size(); ++k) {
    relative(sa.pairs[k].cofactors.qee, sb.pairs[k].cofactors.qee);
    relative(sa.pairs[k].cofactors.qnn, sb.pairs[k].cofactors.qnn);
  }
  for (std::size_t i = 0; i < sa.distances.size(); ++i) relative(sa.distances[i].sd, sb.distances[i].sd);
  for (std::size_t i = 0; i < sa.angles.size(); ++i) relative(sa.angles[i].sd, sb.angles[i].sd);
  for (std::size_t i = 0; i < sa.azimuths.size(); ++i) relative(sa.azimuths[i].sd, sb.azimuths[i].sd);
  std::printf("iterations %d and %d; largest differences: coordinates %.3g m, statistics %.3g\n",
              sa.iterations, sb.iterations, coordinates, statistics);
  return sa.iterations == sb.iterations && coordinates <= 1e-6 && statistics <= 1e-9 ? 0 : 1;
}

std::string GpsNetworkFile(int stations) {
  return GeneratedFile<trv::bench::GpsNetworkGenerator>("gps", stations);
}

void BM_AdjustGps(benchmark::State& state) {
  const std::string path = GpsNetworkFile(static_cast<int>(state.range(0)));
  const bool statistics = state.range(1) != 0;
  Phases phases;
  for (auto _ : state) {
    trv::bench::SilentHost host;
    trv::GpsNetwork net;
    trv::GpsSolution solution;
    phases.start();
    bool ok = trv::ReadGpsData(path, false, host, net);
    phases.stop("read");
    phases.start();
    ok = ok && trv::AdjustGps(net, host, solution);
    phases.stop("solve");
    phases.start();
    if (ok) {
      trv::ReportWriter out(host.outputs());
      ok = out.open(net.reportName);
      trv::WriteGpsListing(net, out);
      trv::WriteGpsResults(net, solution, out);
      if (statistics) trv::WriteGpsStatistics(net, solution, out);
      ok = out.close() && ok;
    }
    phases.stop("report");
    if (!ok) {
      state.SkipWithError("the adjustment failed");
      break;
    }
    std::filesystem::remove(net.reportName);
  }
  phases.report(state);
}

BENCHMARK(BM_AdjustGps)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  using trv::bench::GenerateOption;
  if (const auto status = GenerateOption<trv::bench::NetworkGenerator>(argc, argv, "--generate"))
    return *status;
  if (const auto status =
          GenerateOption<trv::bench::LevelingNetworkGenerator>(argc, argv, "--generate-leveling"))
    return *status;
  if (argc >= 3 && std::string(argv[1]) == "--compare") return Compare(std::stoi(argv[2]));
  if (const auto status =
          GenerateOption<trv::bench::GpsNetworkGenerator>(argc, argv, "--generate-gps"))
    return *status;
  RegisterMillionStationCases();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
