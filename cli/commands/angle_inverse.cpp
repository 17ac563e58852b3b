// trivanta-cli angle-inverse X1=.. Y1=.. X2=.. Y2=.. X3=.. Y3=..: the clockwise
// angle at an occupied station from a backsight to a foresight.

#include "cli/commands/field_command.h"
#include "core/text/reader.h"
#include "traverse/inverse_angle.h"

namespace trv::cli {
namespace {

const std::vector<std::string> kNames(std::begin(kAngleInverseFieldNames),
                                      std::end(kAngleInverseFieldNames));

int Run(CliContext& c) {
  if (!CheckFieldNames(c, "angle-inverse", kNames)) return ExitUsage;
  const AngleInverseFields fields{c.args.field("X1"), c.args.field("Y1"), c.args.field("X2"),
                                  c.args.field("Y2"), c.args.field("X3"), c.args.field("Y3")};
  Reader reader(c.host);
  std::string failed;
  const auto text = RunAngleInverse(fields, reader, c.host, failed);
  if (!text) return ExitFailed;
  // Filed angle inverses carry no heading.
  return DeliverResult(c, "Angle Inverse", *text, false, "\r\n");
}

const CliRegistrar registrar{{
    "angle-inverse",
    "Clockwise angle at a station between a backsight and a foresight",
    "Usage: trivanta-cli angle-inverse X1=E Y1=N X2=E Y2=N X3=E Y3=N [--output FILE]\n\n"
    "Prints the distances, azimuths and bearings from the occupied station\n"
    "(X2, Y2) to the backsight (X1, Y1) and to the sighted station (X3, Y3), and\n"
    "the clockwise angle from backsight to foresight. X is the easting, Y the\n"
    "northing; a field left out counts as 0. With --output the result is\n"
    "appended to FILE.\n\n" +
        FieldList(kNames),
    {"output"},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
