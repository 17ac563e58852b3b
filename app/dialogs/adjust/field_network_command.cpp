// The field-observation network on the main window's file road, from its own
// menu: the shell asks for the field file, the adjustment writes its report
// (with the statistical testing when the setting asks for it), "Save points
// as..." is offered, and then the report is shown.

#include "adjust/field/field_adjustment.h"
#include "adjust/field/field_reader.h"
#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"
#include "exchange/save_points.h"

namespace trv::app {
namespace {

constexpr int kFieldNetworkHelpTopic = 90;

const CommandRegistrar fieldNetwork{
    kFieldNetworkHandler, FileComputation{[](ShellServices& shell, std::string& name) {
      const RunFiles files = FieldNetworkRunFiles(name);
      const auto statistics = shell.state().adjustmentStatistics ? StatisticsSection::Appended
                                                                 : StatisticsSection::Omitted;
      AdjustedFieldNetwork adjusted;
      if (!RunFieldNetwork(name, shell.host(), adjusted, statistics)) return false;
      OfferPointsSave(shell.host(), files, FieldNetworkPoints(adjusted), kFieldNetworkHelpTopic,
                      FieldPointsUnit(adjusted.network));
      shell.showReport(name);
      return false;
    }}};

}  // namespace
}  // namespace trv::app
