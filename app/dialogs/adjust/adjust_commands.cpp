// The file-based adjustments on the main window's file road, and the GPS
// loop check: the shell asks for the data file; the report opens in the
// viewer only when the computation succeeded, after the network plot has been
// closed.

#include "adjust/gps_loops.h"
#include "adjust/lsq_adjustment.h"
#include "app/plots/ell_graph.h"
#include "app/shell/command_registry.h"

namespace trv::app {
namespace {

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

const CommandRegistrar horizontal{
    "HorizontalAdjustment1Click",
    FileComputation{[](ShellServices& shell, std::string& name) {
      return RunLsqAdjustment(shell.host(), name, true, NetworkHooks(shell));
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
