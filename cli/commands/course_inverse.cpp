// trivanta-cli course-inverse X1=.. Y1=.. X2=.. Y2=..: distance, azimuth and
// bearing from a first to a second station.

#include "cli/commands/field_command.h"
#include "core/text/reader.h"
#include "traverse/inverse_course.h"

namespace trv::cli {
namespace {

const std::vector<std::string> kNames(std::begin(kCourseInverseFieldNames),
                                      std::end(kCourseInverseFieldNames));

int Run(CliContext& c) {
  if (!CheckFieldNames(c, "course-inverse", kNames)) return ExitUsage;
  const CourseInverseFields fields{c.args.field("X1"), c.args.field("Y1"), c.args.field("X2"),
                                   c.args.field("Y2")};
  Reader reader(c.host);
  std::string failed;
  const auto text = RunCourseInverse(fields, reader, c.host, failed);
  if (!text) return ExitFailed;
  return DeliverResult(c, "Course Inverse", *text, true, "\r\n");
}

const CliRegistrar registrar{{
    "course-inverse",
    "Distance, azimuth and bearing between two stations",
    "Usage: trivanta-cli course-inverse X1=E Y1=N X2=E Y2=N [--output FILE]\n\n"
    "Prints the distance, azimuth and quadrant bearing from the first station\n"
    "(X1, Y1) to the second (X2, Y2); X is the easting, Y the northing. A field\n"
    "left out counts as 0. With --output the results heading and the result are\n"
    "appended to FILE.\n\n" +
        FieldList(kNames),
    {"output"},
    {},
    Run,
}};

}  // namespace
}  // namespace trv::cli
