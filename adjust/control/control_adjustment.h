#pragma once
// The field file from data file to report, whichever mode it is in: a file
// with a FRAME record is a 3D control survey (control_reader.h, adjusted by
// control_solver.h, reported by control_report.h); any other file goes the
// plane mode's road (field_adjustment.h) unchanged. Nothing is written when
// the file cannot be read or the network solved.

#include <string>
#include <vector>

#include "adjust/control/control_network.h"
#include "adjust/control/control_solver.h"
#include "adjust/shared/adjustment_statistics.h"
#include "core/host/host.h"
#include "exchange/exchange_point.h"
#include "exchange/landxml.h"

namespace trv {

struct AdjustedControlSurvey {
  ControlNetwork network;  // stations at their adjusted positions
  ControlSolution solution;
};

// True when the file at dataPath can be read and holds a FRAME record.
bool IsControlSurveyFile(const std::string& dataPath);

// The 3D road; true when the report was written (dataPath then names it).
// A pre-analysis when asked for or when an observation is planned ("*").
bool RunControlSurvey(std::string& dataPath, Host& host, AdjustedControlSurvey& result,
                      StatisticsSection statistics = StatisticsSection::Appended,
                      bool preanalysis = false);

// Every station as an exchange point in the file's length unit: grid easting
// and northing in the survey's ZONE (x and y in a local frame), the elevation
// the orthometric height where the undulation is known, else the ellipsoidal
// height. Nothing for a geodetic survey without a zone.
std::optional<std::vector<ExchangePoint>> ControlSurveyPoints(const AdjustedControlSurvey& adjusted);

// The length unit of those points, as a LandXML file states it.
LengthUnit ControlPointsUnit(const ControlNetwork& net);

}  // namespace trv
