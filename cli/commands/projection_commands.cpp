// trivanta-cli spc-forward / spc-inverse / utm-forward / utm-inverse: geodetic
// positions to State Plane (1983) or UTM coordinates and back, for one point
// given as fields or for every point of a data file (report beside it, ".OUT").

#include <cctype>
#include <ostream>
#include <sstream>

#include "cli/cli_command.h"
#include "cli/datum_option.h"
#include "core/ellipsoid/datum.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/projection/plane_command.h"
#include "geodesy/projection/zone_catalog.h"

namespace trv::cli {
namespace {

struct Variant {
  const char* name;
  PlaneDirection direction;
  bool utm;
};

std::optional<PlaneUnits> UnitsByName(const std::string& name) {
  if (name.empty() || name == "meters") return PlaneUnits::Meters;
  if (name == "survey-feet") return PlaneUnits::SurveyFeet;
  if (name == "si-feet") return PlaneUnits::SiFeet;
  return std::nullopt;
}

// "40 30 15.5 N", "81 0 0 W" or "-81 0 0": up to three numbers and an
// optional hemisphere letter; without a letter the sign decides.
DmsText SplitAngle(const std::string& text, const char* negativeLetter, bool& negated) {
  std::istringstream words(text);
  std::vector<std::string> parts;
  std::string word;
  negated = false;
  while (words >> word) parts.push_back(word);
  if (!parts.empty() && parts.back().size() == 1 && std::isalpha(static_cast<unsigned char>(parts.back()[0]))) {
    negated = std::toupper(static_cast<unsigned char>(parts.back()[0])) == negativeLetter[0];
    parts.pop_back();
  }
  parts.resize(3);
  return {parts[0], parts[1], parts[2]};
}

int RunVariant(CliContext& c, const Variant& v) {
  const CliArgs& a = c.args;
  if (a.positional.size() > 1) return UsageError(c, "give at most one data file");
  const auto zone = FindZoneByName(a.option("zone"));
  const bool zoneOfKind = zone && (v.utm ? zone->first == kUtmEntry
                                         : zone->first < kStatePlaneEntries);
  if (!zoneOfKind) return UsageError(c, "unknown zone '" + a.option("zone") + "'");
  const auto units = UnitsByName(a.option("units"));
  if (!units) return UsageError(c, "units are meters, survey-feet or si-feet");
  const int defaultDatum = v.utm ? kDatumWgs84 : kDatumGrs80;
  const auto datum = a.has("datum") ? DatumByName(a.option("datum")) : defaultDatum;
  if (!datum) return UsageError(c, "unknown datum '" + a.option("datum") + "'");
  if (const int code = CheckUserEllipse(c, *datum); code != ExitOk) return code;

  c.state.stateIndex = zone->first;
  c.state.zoneIndex = zone->second;
  c.state.datumIndex = *datum;

  PlaneDialogFields fields;
  fields.units = *units;
  fields.readFromFile = !a.positional.empty();
  if (fields.readFromFile) {
    c.host.fileNames.push_back(a.positional[0]);
  } else if (v.direction == PlaneDirection::Forward) {
    if (!a.hasField("lat") || !a.hasField("lon"))
      return UsageError(c, "give a data file, or the fields lat=... and lon=...");
    fields.geodetic.latitude = SplitAngle(a.field("lat"), "S", fields.geodetic.south);
    fields.geodetic.longitude = SplitAngle(a.field("lon"), "W", fields.geodetic.west);
  } else {
    if (!a.hasField("x") || !a.hasField("y"))
      return UsageError(c, "give a data file, or the fields x=... and y=...");
    fields.grid = {a.field("x"), a.field("y")};
  }

  // Each dialog is answered once; asking again means the answer was refused.
  bool dialogShown = false, succeeded = false;
  PlaneCommandUi ui;
  ui.dialog = [&](const PlaneDialogFields&) -> std::optional<PlaneDialogFields> {
    if (dialogShown) return std::nullopt;
    dialogShown = true;
    return fields;
  };
  ui.ellipse = EllipseFromOptions(c);
  ui.showReport = [&](const std::string& path) {
    c.out << path << '\n';
    succeeded = true;
  };
  c.state.resultText.clear();
  RunPlaneCommand(c.host, c.state, v.direction, ui, fields);
  return succeeded || !c.state.resultText.empty() ? ExitOk : ExitFailed;
}

std::string ZoneListing(bool utm) {
  std::string text;
  if (utm) return "ZONES: 1N .. 60N, 1S .. 60S\n";
  text = "ZONES:\n";
  for (int entry = 0; entry < kStatePlaneEntries; ++entry)
    for (int zone = 0; zone < static_cast<int>(ZoneNames(entry).size()); ++zone) {
      const auto& zones = ZoneNames(entry);
      text += "  " + ProjectionEntryNames()[static_cast<size_t>(entry)];
      if (zones.size() > 1) text += " " + zones[static_cast<size_t>(zone)];
      text += '\n';
    }
  return text;
}

std::string UsageText(const Variant& v) {
  const bool forward = v.direction == PlaneDirection::Forward;
  std::string text = std::string("Usage: trivanta-cli ") + v.name + " [FILE] --zone ZONE" +
                     " [--datum NAME] [--units meters|survey-feet|si-feet]" +
                     (forward ? " [lat=\"D M S N|S\" lon=\"D M S E|W\"]\n\n"
                              : " [x=EASTING y=NORTHING]\n\n");
  text += forward ? "Converts latitude and longitude to plane coordinates, with the scale factor\n"
                    "and the mapping angle (convergence).\n"
                  : "Converts plane coordinates to latitude and longitude, with the scale factor\n"
                    "and the mapping angle (convergence).\n";
  text += "\nWith FILE, converts every point of the data file and writes the report beside\n"
          "it with the extension .OUT, then prints the report's path. Without FILE, the\n"
          "point is given as fields and the result is printed.\n\n";
  text += forward ? "FILE: one point a line, \"NAME LATITUDE LONGITUDE\", each angle as degrees\n"
                    "minutes seconds (or degrees and decimal minutes); south and west negative.\n"
                    "Fields: a closing letter S or W negates the angle as typed; without a\n"
                    "letter, a minus sign means south or west.\n\n"
                  : "FILE: one point a line, \"NAME X Y\" (easting, northing) in the units chosen.\n\n";
  text += DatumUsage(v.utm ? "WGS 84" : "GRS 80") + "\n";
  return text + ZoneListing(v.utm);
}

CliCommand Make(const Variant& v, const char* summary) {
  return {v.name,
          summary,
          UsageText(v),
          {"zone", "datum", "units", "ellipse-name", "semi-major", "inverse-flattening"},
          {},
          nullptr};
}

int SpcForward(CliContext& c) { return RunVariant(c, {"spc-forward", PlaneDirection::Forward, false}); }
int SpcInverse(CliContext& c) { return RunVariant(c, {"spc-inverse", PlaneDirection::Inverse, false}); }
int UtmForward(CliContext& c) { return RunVariant(c, {"utm-forward", PlaneDirection::Forward, true}); }
int UtmInverse(CliContext& c) { return RunVariant(c, {"utm-inverse", PlaneDirection::Inverse, true}); }

CliCommand With(CliCommand command, int (*run)(CliContext&)) {
  command.run = run;
  return command;
}

const CliRegistrar spcForward{With(Make({"spc-forward", PlaneDirection::Forward, false},
                                        "Latitude and longitude to State Plane (1983) coordinates"),
                                   SpcForward)};
const CliRegistrar spcInverse{With(Make({"spc-inverse", PlaneDirection::Inverse, false},
                                        "State Plane (1983) coordinates to latitude and longitude"),
                                   SpcInverse)};
const CliRegistrar utmForward{With(Make({"utm-forward", PlaneDirection::Forward, true},
                                        "Latitude and longitude to UTM coordinates"),
                                   UtmForward)};
const CliRegistrar utmInverse{With(Make({"utm-inverse", PlaneDirection::Inverse, true},
                                        "UTM coordinates to latitude and longitude"),
                                   UtmInverse)};

}  // namespace
}  // namespace trv::cli
