// The 3D control survey on the main window's file road, beside the field
// network in its menu: the shell asks for the field file; a file with a FRAME
// record is adjusted in 3D (a plane file goes the field network's road), the
// report is shown, and "Save points as..." is offered when the survey's
// stations have grid or local coordinates.

#include "adjust/control/control_adjustment.h"
#include "adjust/field/field_adjustment.h"
#include "adjust/field/field_reader.h"
#include "app/shell/command_registry.h"
#include "app/shell/command_table.h"
#include "exchange/save_points.h"

namespace trv::app {
namespace {

constexpr int kControlSurveyHelpTopic = 91;

const CommandRegistrar controlSurvey{
    kControlSurveyHandler, FileComputation{[](ShellServices& shell, std::string& name) {
      const RunFiles files = FieldNetworkRunFiles(name);
      const auto statistics = shell.state().adjustmentStatistics ? StatisticsSection::Appended
                                                                 : StatisticsSection::Omitted;
      if (!IsControlSurveyFile(name)) {
        AdjustedFieldNetwork adjusted;
        if (!RunFieldNetwork(name, shell.host(), adjusted, statistics)) return false;
        shell.showReport(name);
        OfferPointsSave(shell.host(), files, FieldNetworkPoints(adjusted), kControlSurveyHelpTopic,
                        FieldPointsUnit(adjusted.network));
        return false;
      }
      AdjustedControlSurvey adjusted;
      if (!RunControlSurvey(name, shell.host(), adjusted, statistics)) return false;
      shell.showReport(name);
      if (const auto points = ControlSurveyPoints(adjusted))
        OfferPointsSave(shell.host(), files, *points, kControlSurveyHelpTopic,
                        ControlPointsUnit(adjusted.network));
      return false;
    }}};

}  // namespace
}  // namespace trv::app
