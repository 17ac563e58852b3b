#pragma once
// TRadialForm, "Radial Survey Notes Reduction": the units, elevation,
// correction and script options (with the map scale), then the data file;
// the reduction's plot is drawn when the whole file was read; when at least
// one point was reduced, the points may be saved as a point file and then
// the report opens in the viewer.

#include <functional>
#include <string>

#include "app/dialogs/form/entry_form.h"
#include "app/dialogs/form/form_description.h"
#include "core/host/host.h"
#include "traverse/field/radial_run.h"

namespace trv::app {

inline constexpr int kRadialHelpTopic = 33;

// The fields: radio group "UnitsGroup" (Feet, Meters), check boxes "ElevBox",
// "CRBox" and "AcadBox", and the text "mstext" (the map scale).
FormDescription RadialFormDescription();

struct RadialCommandActions {
  std::function<void(const RadialRun&)> showPlot;      // modal; returns when closed
  std::function<void(const std::string&)> showReport;  // the ".OUT" in the viewer
  // "Save points as...", given the run, its files and whether it was in feet.
  std::function<void(const RadialRun&, const RunFiles&, bool feet)> offerPoints = {};
};

void RunRadialCommand(EntryForm& form, Host& host, const RadialCommandActions& actions);

}  // namespace trv::app
