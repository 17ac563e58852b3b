// trivanta-cli import FORMAT FILE --out FILE.fld: reads field data another
// program wrote (GVX, LandXML, GSI, Gama) into a field-observation file.

#include <ostream>

#include "adjust/field/import/field_import.h"
#include "cli/cli_command.h"

namespace trv::cli {
namespace {

int Run(CliContext& c) {
  if (c.args.positional.size() != 2) return UsageError(c, "give the format and one file");
  const auto format = ImportFormatNamed(c.args.positional[0]);
  if (!format) return UsageError(c, "the format is gvx, landxml, gsi or gama");
  const std::string out = c.args.option("out");
  if (out.empty()) return UsageError(c, "name the field file to write with --out");
  std::vector<std::string> warnings;
  if (!ImportFieldFile(*format, c.args.positional[1], out, c.host, &warnings)) return ExitFailed;
  for (const std::string& w : warnings) c.err << "trivanta-cli import: " << w << '\n';
  c.out << out << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "import",
    "Field data of other programs (GVX, LandXML, GSI, Gama) as a field-observation file",
    "Usage: trivanta-cli import FORMAT FILE --out FILE.fld\n\n"
    "Reads FILE in FORMAT and writes the field-observation file FILE.fld (for\n"
    "field-network), then prints its path. FILE.fld may not be FILE.\n\n"
    "  gvx       GNSS vectors, NGS GNSS Vector Exchange (XML): GNSS lines with\n"
    "            their covariances, a-priori coordinates as approximate stations\n"
    "  landxml   LandXML 1.2 survey data: instrument set-ups, backsights, raw\n"
    "            observations as direction sets and slope distances\n"
    "  gsi       GSI-8/16 raw total-station data: direction sets per station\n"
    "  gama      GNU Gama's XML input: points, observation clusters, height\n"
    "            differences, observed coordinates and vectors\n\n"
    "A fault names the line of FILE and what is wrong, and nothing is written.\n"
    "What could not be carried over is printed on standard error and stands as\n"
    "comments at the top of FILE.fld. Help pages 92 to 96 describe each mapping.\n",
    {"out"},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
