// trivanta-cli geocentric-forward / geocentric-inverse: geodetic coordinates
// to geocentric X, Y, Z and back, for one point given as fields or for every
// point of a data file (report beside it, ".out").

#include <ostream>

#include "cli/datum_option.h"
#include "cli/field_command.h"
#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/geodetic/geocentric.h"

namespace trv::cli {
namespace {

int Run(CliContext& c, GeocentricDirection direction) {
  const DialogComputation& computation =
      direction == GeocentricDirection::Forward ? GeocentricForward() : GeocentricInverse();
  if (c.args.positional.size() != 1 || !c.args.fields.empty())
    return RunDialogComputation(c, computation);
  if (const int code = LoadDatum(c, kDatumGrs80); code != ExitOk) return code;
  std::string report;
  if (!RunGeocentricFile(c.host, c.state.currentEllipse, direction, c.args.positional[0], report))
    return ExitFailed;
  c.out << report << '\n';
  return ExitOk;
}

int Forward(CliContext& c) { return Run(c, GeocentricDirection::Forward); }
int Inverse(CliContext& c) { return Run(c, GeocentricDirection::Inverse); }

std::vector<std::string> Options() {
  std::vector<std::string> options = DatumOptions();
  options.push_back("output");
  return options;
}

const CliRegistrar forward{CliCommand{
    "geocentric-forward", "Latitude, longitude and height to geocentric X, Y, Z",
    "Usage: trivanta-cli geocentric-forward (FILE | H=.. LatD=.. LonD=.. ...) [--datum NAME]\n\n"
    "With FILE, converts every point of the data file (\"NAME LATITUDE LONGITUDE\n"
    "HEIGHT\" a line, angles as degrees minutes seconds, south and west negative)\n"
    "and writes the report beside it with the extension .out, then prints its\n"
    "path. Otherwise converts the point of the fields and prints the result.\n\n" +
        DatumUsage("GRS 80") + "\n" + FieldList(GeocentricForward().fields),
    Options(), {}, Forward, GeocentricForward().fields, &GeocentricForward()}};

const CliRegistrar inverse{CliCommand{
    "geocentric-inverse", "Geocentric X, Y, Z to latitude, longitude and height",
    "Usage: trivanta-cli geocentric-inverse (FILE | X=.. Y=.. Z=..) [--datum NAME]\n\n"
    "With FILE, converts every point of the data file (\"NAME X Y Z\" a line, in\n"
    "metres, as a GPS adjustment's .XYZ file holds them) and writes the report\n"
    "beside it with the extension .out, then prints its path. Otherwise converts\n"
    "the point of the fields and prints the result.\n\n" +
        DatumUsage("GRS 80") + "\n" + FieldList(GeocentricInverse().fields),
    Options(), {}, Inverse, GeocentricInverse().fields, &GeocentricInverse()}};

}  // namespace
}  // namespace trv::cli
