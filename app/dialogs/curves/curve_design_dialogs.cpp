#include "app/dialogs/curves/curve_design_dialogs.h"

#include "app/dialogs/form/computation_dialog.h"
#include "app/dialogs/form/dialog_road.h"
#include "core/results/results.h"
#include "curves/design/curve_design_horizontal.h"
#include "curves/design/curve_design_vertical.h"

namespace trv::app {

DesignDialog HorizontalCurveDesignDialog() {
  FormField speed = FormField::Combo("V", "Curve Design &Speed:",
                                     {"20", "30", "40", "50", "60", "65", "70"}, -1);
  speed.placeholder = "<Design speed in mph>";
  FormField e = FormField::Combo("E", "Design Super&elevation:",
                                 {"0.02", "0.04", "0.06", "0.08", "0.10"}, -1);
  e.placeholder = "<Superelevation>";
  return {.computation = HorizontalCurveDesignComputation(),
          .form = {.caption = "Horizontal Curve Design Parameters",
                   .fields = {speed, e,
                              FormField::Radio("CLIMATE", "Area of Country",
                                               {"&Northern US", "S&outhern US"}),
                              FormField::Radio("LOCATION", "Location", {"&City", "&Rural"}, 1)}},
          .fileTitle = " Design Curves - Output File "};
}

DesignDialog VerticalCurveDesignDialog() {
  FormField speed = FormField::Combo(
      "V", "Curve Design &Speed:",
      {"20", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70"}, -1);
  speed.placeholder = "<Design speed (mph)>";
  return {.computation = VerticalCurveDesignComputation(),
          .form = {.caption = "Vertical Curve Design",
                   .fields = {speed, FormField::Text("G1", "&Incoming grade, g1:"),
                              FormField::Text("G2", "&Outgoing grade, g2:")}},
          .fileTitle = " Design Vertical Curves - Output File "};
}

FormDescription DesignFormOf(const DesignDialog& dialog) {
  FormDescription form = dialog.form;
  form.helpTopic = dialog.computation.helpTopic;
  return form;
}

std::string RunDesignDialog(EntryForm& form, Host& host, const DesignDialog& dialog) {
  const DialogComputation& computation = dialog.computation;
  DialogSession session = computation.start();
  while (const auto values = form.execute()) {
    const Outcome outcome = session.run(FieldTextsOf(*values, computation.choices), host);
    if (outcome.kind == Outcome::Kind::BadField) {
      form.focusField(outcome.field);
      continue;
    }
    if (outcome.kind == Outcome::Kind::NoSolution) {
      host.message(outcome.message);
      if (!outcome.field.empty()) form.focusField(outcome.field);
      continue;
    }
    const auto name =
        host.saveFileName(ResultsFileRequest(dialog.fileTitle, computation.helpTopic));
    if (!name) return {};
    if (!FileResult(host, *name, outcome.text, false, "", true)) {
      host.message("Error in writing output file.");
      return {};
    }
    return *name;
  }
  return {};
}

}  // namespace trv::app
