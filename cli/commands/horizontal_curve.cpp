// trivanta-cli horizontal-curve FIELD=VALUE ... --report FILE [--crd] [--dxf]
// [--points FILE]: staking notes of a circular curve, with its coordinate and
// drawing files, and the coordinate file's points in a point exchange file.

#include <ostream>

#include "cli/cli_command.h"
#include "cli/field_command.h"
#include "cli/points_option.h"
#include "curves/horizontal/horizontal_curve_run.h"

namespace trv::cli {
namespace {

// The coordinate file's points: its number as the name, its label
// ("PI", "S12+00.00") as the description.
std::vector<ExchangePoint> ExchangePoints(const std::vector<CurveFilePoint>& staked) {
  std::vector<ExchangePoint> points;
  for (const CurveFilePoint& s : staked)
    points.push_back({std::to_string(s.number), s.point.y, s.point.x, std::nullopt, s.label});
  return points;
}

int Run(CliContext& c) {
  const std::vector<std::string>& names = HorizontalCurveFieldNames();
  if (!CheckFieldNames(c, names) || !CheckChoices(c, HorizontalCurveChoices())) return ExitUsage;
  if (!c.args.positional.empty()) return UsageError(c, "fields are NAME=VALUE");
  if (const auto usage = CheckPointsOption(c)) return *usage;
  const std::string report = c.args.option("report");
  if (report.empty()) return UsageError(c, "give the report file with --report FILE");
  // The dialog's presets, then the boxes given: a box given empty stays
  // empty (and is refused where a number is needed), as an emptied box is.
  FieldTexts texts;
  FillHorizontalCurveDefaults(texts);
  for (const auto& name : names)
    if (c.args.hasField(name)) texts.set(name, c.args.field(name));
  // Ticking the degree of curvature unticks the radius, as in the dialog.
  if (texts.text("DBOX") == "1" && !c.args.hasField("RBOX")) texts.set("RBOX", "0");
  if (texts.text("DBOX") == "1" && texts.text("RBOX") == "1")
    return UsageError(c, "RBOX=1 and DBOX=1 exclude each other");
  if (c.args.has("crd")) texts.set("CRD", "1");
  if (c.args.has("dxf")) texts.set("DXF", "1");
  const bool files = texts.text("CRD") == "1" || texts.text("DXF") == "1" || c.args.has("points");
  if (files && texts.text("COORDINATES") != "1")
    return UsageError(c, "the .CRD, .DXF and --points files need COORDINATES=1");
  const HorizontalCurveReading reading = ReadHorizontalCurve(texts, c.host);
  if (!reading.job) return ExitFailed;
  const HorizontalCurveJob& job = *reading.job;
  if (c.args.has("points") && !CheckAddedOutputs(c, HorizontalCurveRunFiles(job, report), ""))
    return ExitFailed;
  std::vector<CurveFilePoint> staked;
  if (!WriteHorizontalCurve(job, report, c.host, &staked)) return ExitFailed;
  // English units are US survey feet (3.2808333... to the metre).
  const LengthUnit unit = job.metric ? LengthUnit::Meter : LengthUnit::USSurveyFoot;
  if (job.coordinates && !WritePointsOption(c, ExchangePoints(staked), unit)) return ExitFailed;
  c.out << report << '\n';
  return ExitOk;
}

const CliRegistrar registrar{{
    "horizontal-curve",
    "Staking notes of a horizontal curve, with coordinate and drawing files",
    "Usage: trivanta-cli horizontal-curve FIELD=VALUE ... --report FILE [--crd] [--dxf]\n"
    "       [--points FILE]\n\n"
    "Computes a circular curve from two of its defining values (intersection\n"
    "angle, radius or degree of curvature, length), stations it from the PI or\n"
    "the PC and writes staking notes (deflections and chords from the PC) to\n"
    "FILE, then prints FILE. With COORDINATES=1 the report also lists the\n"
    "coordinates of the stations (and of the offset points); --crd (or CRD=1)\n"
    "writes them beside FILE with .CRD, --dxf (or DXF=1) as drawing points with\n"
    ".DXF; without COORDINATES=1 these are a usage error. Exits 1 with the\n"
    "dialog's message when a box cannot be used; a box given empty is refused\n"
    "as an emptied box is.\n\n"
    "  --points FILE   also write the coordinate file's points (numbered as it\n"
    "                  numbers them, its labels as descriptions) to FILE: PNEZD\n"
    "                  when it ends in .csv, LandXML 1.2 CgPoints when it ends in\n"
    "                  .xml; needs COORDINATES=1, as --crd does\n"
    "  --points-unit metre|foot|us-foot\n"
    "                  the length unit the LandXML file states (default: us-foot\n"
    "                  for English units, metre for metric)\n\n"
    "  IBOX=1 ID= IM= IS=   intersection angle (ticked by default)\n"
    "  RBOX=1 R=            radius (ticked by default)\n"
    "  DBOX=1 DD= DM= DS=   degree of curvature (unticks RBOX)\n"
    "  LBOX=1 L=            length of curve\n"
    "  DEFINITION=arc|chord DIRECTION=right|left UNITS=english|metric\n"
    "  ORIGIN=pi|pc STATION=12+34.56 INTERVAL=100 METHOD=incremental|total\n"
    "  OFFSETS=1 OFFSET=    staking notes of curves parallel at that distance\n"
    "  SPIRAL=1 SPIRALLENGTH=  equal transition spirals at both ends\n"
    "  COORDINATES=1 X= Y= (10000.00) AZD= AZM= AZS= (back tangent, PC to PI)\n"
    "  TITLE=  a title line for the report\n\n" +
        FieldList(HorizontalCurveFieldNames()),
    {"report", "points", "points-unit"},
    {"crd", "dxf"},
    Run,
    HorizontalCurveFieldNames(),
}};

}  // namespace
}  // namespace trv::cli
