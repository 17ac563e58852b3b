#include "cli/datum_option.h"

#include <memory>

#include "core/ellipsoid/ellipsoid_table.h"
#include "geodesy/geodetic/entry_choices.h"

namespace trv::cli {

const std::vector<std::string>& DatumOptions() {
  static const std::vector<std::string> options = {"datum", "ellipse-name", "semi-major",
                                                   "inverse-flattening"};
  return options;
}

std::optional<int> DatumByName(const std::string& name) {
  const auto& list = DatumListTexts();
  for (size_t i = 0; i < list.size(); ++i)
    if (ChoiceKey(list[i]) == ChoiceKey(name)) return static_cast<int>(i);
  return std::nullopt;
}

EllipseDialog EllipseFromOptions(const CliContext& c) {
  auto shown = std::make_shared<bool>(false);
  const CliArgs& a = c.args;
  return [shown, &a](const EllipseFields&) -> std::optional<EllipseFields> {
    if (*shown || !a.has("ellipse-name")) return std::nullopt;
    *shown = true;
    return EllipseFields{a.option("ellipse-name"), a.option("semi-major"),
                         a.option("inverse-flattening")};
  };
}

int CheckUserEllipse(const CliContext& c, int datum) {
  if (datum != kUserDatum) return ExitOk;
  if (!c.args.has("ellipse-name") || !c.args.has("semi-major") ||
      !c.args.has("inverse-flattening"))
    return UsageError(c, "\"Manual Entry\" needs --ellipse-name, --semi-major and "
                         "--inverse-flattening");
  const std::string problem = EllipseFieldsProblem(
      {c.args.option("ellipse-name"), c.args.option("semi-major"),
       c.args.option("inverse-flattening")});
  return problem.empty() ? ExitOk : UsageError(c, problem);
}

int LoadDatum(CliContext& c, int defaultDatum) {
  const auto datum = c.args.has("datum") ? DatumByName(c.args.option("datum")) : defaultDatum;
  if (!datum) return UsageError(c, "unknown datum '" + c.args.option("datum") + "'");
  if (const int code = CheckUserEllipse(c, *datum); code != ExitOk) return code;
  c.state.datumIndex = *datum;
  SetDatum(c.host, c.state, EllipseFromOptions(c));
  return EllipsoidReady(c.host, c.state) ? ExitOk : ExitFailed;
}

std::string DatumUsage(const std::string& defaultName) {
  return "--datum: a reference ellipsoid of the datum list (default " + defaultName +
         ");\n  \"Manual Entry\" with --ellipse-name NAME --semi-major A --inverse-flattening F.\n";
}

}  // namespace trv::cli
