// The file-based adjustments on the main window's file road, and the GPS
// loop check: the shell asks for the data file; the report opens in the
// viewer only when the computation succeeded, after the network plot has been
// closed. The horizontal network first offers "Save points as...", so that its
// question never stands over the report.

#include "adjust/gps/gps_loops.h"
#include "adjust/lsq_adjustment.h"
#include "adjust/network/network_points.h"
#include "adjust/network/network_reader.h"
#include "app/plots/ell_graph.h"
#include "app/shell/command_registry.h"
#include "exchange/save_points.h"

namespace trv::app {
namespace {

constexpr int kNetworkHelpTopic = 17;

StatisticsSection ChosenStatistics(ShellServices& shell) {
  return shell.state().adjustmentStatistics ? StatisticsSection::Appended
                                            : StatisticsSection::Omitted;
}

// A solved network is shown in the network viewer (modal) before its report.
AdjustmentHooks NetworkHooks(ShellServices& shell) {
  return {[&shell](const AdjustedNetwork& adjusted) {
            ShowNetworkPlot(shell.mainWindow(), shell.host(), adjusted);
          },
          ChosenStatistics(shell)};
}

// The report is shown here, after the offer to save the points.
const CommandRegistrar horizontal{
    "HorizontalAdjustment1Click",
    FileComputation{[](ShellServices& shell, std::string& name) {
      const RunFiles files = NetworkRunFiles(name);
      std::vector<ExchangePoint> points;
      AdjustmentHooks hooks = NetworkHooks(shell);
      hooks.networkAdjusted = [&points](const AdjustedNetwork& adjusted) {
        points = NetworkPoints(adjusted.network);
      };
      if (!RunLsqAdjustment(shell.host(), name, true, hooks)) return false;
      OfferPointsSave(shell.host(), files, points, kNetworkHelpTopic);
      shell.showReport(name);
      return false;
    }}};

// Asks "Using distances for weighting?" through the host before reading.
const CommandRegistrar vertical{
    "VerticalAdjustment1Click", FileComputation{[](ShellServices& shell, std::string& name) {
      return RunLsqAdjustment(shell.host(), name, false, {{}, ChosenStatistics(shell)});
    }}};

const CommandRegistrar gpsLoops{
    "GPSbaselinevectorloop1Click", FileComputation{[](ShellServices& shell, std::string& name) {
      return CheckGpsLoops(name, shell.host());
    }}};

}  // namespace
}  // namespace trv::app
