// The horizontal network adjustment from data file to full report on
// generated grid networks of 1,000, 10,000 and 100,000 stations, without and
// with the statistical testing section (second argument 0 or 1): time of each
// phase (read and list, iterate and solve, statistics and report, testing
// section) and the process's peak resident memory during the run. The GPS
// baseline adjustment likewise on generated GPS networks of 1,000 and 10,000
// stations (read, solve, report with or without its testing section). Run one
// case per process for clean peaks, e.g.
//   network_adjust_bench --benchmark_filter='BM_AdjustNetwork/10000/1'
//   network_adjust_bench --benchmark_filter='BM_AdjustGps/10000/1'
//
//   network_adjust_bench                         run the benchmarks
//   network_adjust_bench --generate N FILE [SEED]  write a generated network
//   network_adjust_bench --generate-gps N FILE [SEED]  write a generated GPS network

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "adjust/gps_network.h"
#include "adjust/network_listing.h"
#include "adjust/network_reader.h"
#include "adjust/network_results.h"
#include "adjust/network_solver.h"
#include "adjust/network_statistics.h"
#include "bench/bench_support.h"
#include "bench/gps_network_generator.h"
#include "bench/network_generator.h"

namespace {

// Peak resident memory (VmHWM) in MiB; ResetPeakMemory starts a new peak.
double PeakMemoryMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string NetworkFile(int stations) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("trivanta-bench-grid-" + std::to_string(stations) + ".dat");
  if (!std::filesystem::exists(path)) trv::bench::NetworkGenerator(stations, 1).write(path);
  return path.string();
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_AdjustNetwork(benchmark::State& state) {
  const std::string path = NetworkFile(static_cast<int>(state.range(0)));
  const bool statistics = state.range(1) != 0;
  double read = 0, solve = 0, report = 0, testing = 0, peak = 0;
  for (auto _ : state) {
    ResetPeakMemory();
    trv::bench::SilentHost host;
    trv::Network net;
    trv::NetworkSolution solution;
    auto t = std::chrono::steady_clock::now();
    bool ok = trv::ReadNetworkFile(path, host, net) && trv::WriteNetworkListing(net, host);
    read += Seconds(t);
    t = std::chrono::steady_clock::now();
    ok = ok && trv::AdjustNetwork(net, host, solution);
    solve += Seconds(t);
    t = std::chrono::steady_clock::now();
    ok = ok && trv::WriteNetworkResults(net, solution, host);
    report += Seconds(t);
    t = std::chrono::steady_clock::now();
    if (statistics) ok = ok && trv::WriteNetworkStatistics(net, solution, host);
    testing += Seconds(t);
    peak = std::max(peak, PeakMemoryMiB());
    if (!ok || solution.outcome != trv::IterationOutcome::Converged) {
      state.SkipWithError("the adjustment failed");
      break;
    }
    std::filesystem::remove(net.reportName);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_list_s"] = read / n;
  state.counters["solve_s"] = solve / n;
  state.counters["stats_report_s"] = report / n;
  state.counters["testing_s"] = testing / n;
  state.counters["peak_MiB"] = peak;
}

BENCHMARK(BM_AdjustNetwork)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

std::string GpsNetworkFile(int stations) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("trivanta-bench-gps-" + std::to_string(stations) + ".dat");
  if (!std::filesystem::exists(path)) trv::bench::GpsNetworkGenerator(stations, 1).write(path);
  return path.string();
}

void BM_AdjustGps(benchmark::State& state) {
  const std::string path = GpsNetworkFile(static_cast<int>(state.range(0)));
  const bool statistics = state.range(1) != 0;
  double read = 0, solve = 0, report = 0, peak = 0;
  for (auto _ : state) {
    ResetPeakMemory();
    trv::bench::SilentHost host;
    trv::GpsNetwork net;
    trv::GpsSolution solution;
    auto t = std::chrono::steady_clock::now();
    bool ok = trv::ReadGpsData(path, false, host, net);
    read += Seconds(t);
    t = std::chrono::steady_clock::now();
    ok = ok && trv::AdjustGps(net, host, solution);
    solve += Seconds(t);
    t = std::chrono::steady_clock::now();
    if (ok) {
      trv::ReportWriter out;
      ok = out.open(net.reportName);
      trv::WriteGpsListing(net, out);
      trv::WriteGpsResults(net, solution, out);
      if (statistics) trv::WriteGpsStatistics(net, solution, out);
      ok = out.close() && ok;
    }
    report += Seconds(t);
    peak = std::max(peak, PeakMemoryMiB());
    if (!ok) {
      state.SkipWithError("the adjustment failed");
      break;
    }
    std::filesystem::remove(net.reportName);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_s"] = read / n;
  state.counters["solve_s"] = solve / n;
  state.counters["report_s"] = report / n;
  state.counters["peak_MiB"] = peak;
}

BENCHMARK(BM_AdjustGps)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--generate") {
    const int stations = std::stoi(argv[2]);
    const std::uint64_t seed = argc > 4 ? std::stoull(argv[4]) : 1;
    return trv::bench::NetworkGenerator(stations, seed).write(argv[3]) ? 0 : 1;
  }
  if (argc >= 4 && std::string(argv[1]) == "--generate-gps") {
    const int stations = std::stoi(argv[2]);
    const std::uint64_t seed = argc > 4 ? std::stoull(argv[4]) : 1;
    return trv::bench::GpsNetworkGenerator(stations, seed).write(argv[3]) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
