#include "app/dialogs/curves/hcurve_dialog.h"

#include <QCheckBox>

#include "core/io/run_outputs.h"
#include "curves/horizontal/horizontal_curve_run.h"

namespace trv::app {
namespace {

// Form radio group, its library field, and the keyword of each button.
struct RadioMap {
  const char* name;
  std::vector<const char*> keywords;
};
const RadioMap kRadios[] = {{"DEFINITION", {"arc", "chord"}},
                            {"DIRECTION", {"left", "right"}},
                            {"UNITS", {"english", "metric"}},
                            {"ORIGIN", {"pi", "pc"}},
                            {"METHOD", {"incremental", "total"}}};
const char* const kChecks[] = {"IBOX", "RBOX", "DBOX", "LBOX", "OFFSETS", "SPIRAL", "COORDINATES", "DXF", "CRD"};

}  // namespace

FormDescription HorizontalCurveDescription() {
  using F = FormField;
  return {"Horizontal Curve Computations", 27,
          {F::Text("TITLE", "Title:").withHint("Title line for file is optional."),
           F::Group("DefiningGroup",
                    "Defining Curve Parameters (pick 2 unique defining parameters)",
                    {F::Check("IBOX", "&1: Intersection angle", true),
                     F::Dms("ID", "IM", "IS", "Intersection angle:").shownWhen("IBOX", 1),
                     F::Check("RBOX", "&2: Curve radius", true),
                     F::Text("R", "Radius:").shownWhen("RBOX", 1),
                     F::Check("DBOX", "&3: Degree of Curvature"),
                     F::Dms("DD", "DM", "DS", "Degree of curvature:").shownWhen("DBOX", 1),
                     F::Check("LBOX", "&4: Length of Curve"),
                     F::Text("L", "Length:").shownWhen("LBOX", 1)}),
           F::Radio("DEFINITION", "Definition", {"&Arc", "Ch&ord"}).inRow(),
           F::Radio("DIRECTION", " Direction ", {"&Left", "&Right"}, 1).inRow(),
           F::Radio("UNITS", " Units ", {"&English", "&Metric"}).inRow(),
           F::Text("INTERVAL", "Station interval:")
               .withHint("Enter length of stationing. Typically, 100 ft, or 10, 20, or 30 meters."),
           F::Radio("ORIGIN", " Station ", {"P&I", "P&C"}).inRow(),
           F::Text("STATION", "Station:").withHint("Enter stationing in standard format"),
           F::Radio("METHOD", "Computation Method", {"&Incremental Chord", "&Total Chord"}).inRow(),
           F::Group("OptionsGroup", " Computation Options ",
                    {F::Check("COORDINATES", "&5: Compute coordinates"),
                     F::Text("X", "X:", "10000.00").shownWhen("COORDINATES", 1),
                     F::Text("Y", "Y:", "10000.00").shownWhen("COORDINATES", 1),
                     F::Dms("AZD", "AZM", "AZS", "Azimuth of tangent from PC to PI:")
                         .shownWhen("COORDINATES", 1),
                     F::Check("OFFSETS", "&6: Compute offset stations"),
                     F::Text("OFFSET", "Offset distance:").shownWhen("OFFSETS", 1),
                     F::Check("SPIRAL", "&7: Compute transition spiral"),
                     F::Text("SPIRALLENGTH", "Spiral length:").shownWhen("SPIRAL", 1),
                     F::Check("DXF", "&8: Create dxf file"),
                     F::Check("CRD", "&9: Create coordinate file")})}};
}

FieldTexts HorizontalCurveFieldTexts(const FormValues& values) {
  FieldTexts texts;
  for (const auto& [name, text] : values.texts()) texts.set(name, text);
  for (const char* name : kChecks) texts.set(name, values.checked(name) ? "1" : "0");
  for (const RadioMap& radio : kRadios) {
    const int index = values.choice(radio.name);
    texts.set(radio.name, index >= 0 && index < static_cast<int>(radio.keywords.size())
                              ? radio.keywords[static_cast<std::size_t>(index)]
                              : "");
  }
  return texts;
}

void LinkRadiusAndDegree(FieldForm& form) {
  auto* radius = qobject_cast<QCheckBox*>(form.field("RBOX"));
  auto* degree = qobject_cast<QCheckBox*>(form.field("DBOX"));
  if (!radius || !degree) return;
  // clicked, not toggled: setting the other box must not set this one again.
  QObject::connect(radius, &QCheckBox::clicked, degree, [degree](bool on) {
    if (on) degree->setChecked(false);
  });
  QObject::connect(degree, &QCheckBox::clicked, radius, [radius](bool on) {
    if (on) radius->setChecked(false);
  });
}

std::string RunHorizontalCurveDialog(FieldForm& form, Host& host) {
  while (const auto values = form.execute()) {
    const HorizontalCurveReading reading = ReadHorizontalCurve(HorizontalCurveFieldTexts(*values), host);
    for (const std::string& box : reading.switchedOff) form.setChoice(box, 0);
    if (!reading.job) {
      form.focusField(reading.failedField);
      continue;
    }
    const auto report = host.saveFileName(HorizontalCurveReportRequest());
    if (!report ||
        !RunCommitted(host, [&] { return WriteHorizontalCurve(*reading.job, *report, host); }))
      return {};
    return *report;
  }
  return {};
}

}  // namespace trv::app
