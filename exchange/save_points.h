#pragma once
// "Save points as...": offered by the desktop program once a computation's
// report is shown. A Yes/No question first, so a user who wants no point file
// answers once; then the save dialog, where the extension chooses the format
// (.csv PNEZD, .xml LandXML 1.2). A name of another kind, or one that would
// replace a file of the run (the data file, the report, a script), is refused
// with its message and the dialog comes back; cancelling ends it.

#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"
#include "exchange/exchange_point.h"
#include "exchange/landxml.h"

namespace trv {

inline constexpr const char* kSavePointsQuestion =
    "Save the points in a point file (PNEZD .csv or LandXML .xml)?";
inline constexpr const char* kSavePointsTitle = "Save points as";
inline constexpr const char* kPointFileKindMessage =
    "Please give the point file the extension .csv (PNEZD) or .xml (LandXML 1.2).";

// Nothing is asked when there are no points.
void OfferPointsSave(Host& host, const RunFiles& run, const std::vector<ExchangePoint>& points,
                     int helpTopic, LengthUnit unit = LengthUnit::Meter);

}  // namespace trv
