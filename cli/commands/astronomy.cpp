// trivanta-cli solar-azimuth FILE, star-azimuth FILE: the astronomic azimuth
// of a line from timed pointings on the sun or a star; and predict-star
// FIELD=VALUE ...: the pointing table for star observations.

#include <ostream>

#include "astro/shots/shot_reduction.h"
#include "astro/prediction/star_prediction.h"
#include "cli/cli_command.h"
#include "cli/field_command.h"
#include "core/io/report_writer.h"

namespace trv::cli {
namespace {

int Reduce(CliContext& c, ShotBody body) {
  if (c.args.positional.size() != 1) return UsageError(c, "give one data file");
  std::string name = c.args.positional[0];
  if (!RunShotReduction(c.host, name, body)) return ExitFailed;
  c.out << name << '\n';
  return ExitOk;
}

int RunSolar(CliContext& c) { return Reduce(c, ShotBody::Sun); }
int RunStar(CliContext& c) { return Reduce(c, ShotBody::Star); }

const char* const kFileLayout =
    "FILE: line 1 a title; line 2 latitude and longitude (d m s each, north and\n"
    "west positive); line 3 GHA at 0h and at 24h UT; line 4 declination at 0h and\n"
    "at 24h UT";

const CliRegistrar solar{{
    "solar-azimuth",
    "Astronomic azimuth of a line from timed pointings on the sun",
    std::string("Usage: trivanta-cli solar-azimuth FILE\n\n"
                "Reduces the sun shots in FILE by the hour-angle method and writes the\n"
                "report beside it with the extension .OUT, then prints the report's path.\n\n") +
        kFileLayout +
        ", then the sun's semi-diameter and the edge sighted\n"
        "(1 trailing, 2 leading, 3 alternating: no correction); line 5 the stopwatch\n"
        "start time UTC (h m s) and the DUT in seconds; then one pointing a line:\n"
        "number, stopwatch time (h m s), horizontal angle from the line to the sun\n"
        "(d m s), or the angles to the line and to the sun.\n",
    {},
    {},
    RunSolar,
}};

const CliRegistrar star{{
    "star-azimuth",
    "Astronomic azimuth of a line from timed pointings on a star",
    std::string("Usage: trivanta-cli star-azimuth FILE\n\n"
                "Reduces the star shots in FILE by the hour-angle method and writes the\n"
                "report beside it with the extension .OUT, then prints the report's path.\n\n") +
        kFileLayout +
        "; line 5 the stopwatch start time UTC (h m s) and the\n"
        "DUT in seconds; then one pointing a line: number, stopwatch time (h m s),\n"
        "horizontal angle from the line to the star (d m s), or the angles to the\n"
        "line and to the star.\n",
    {},
    {},
    RunStar,
}};

// The table goes to --output FILE (replaced) and its path to standard output,
// or without --output to standard output itself, in the terminal's encoding.
// A table that reaches the next day stops there: the rows before the change
// go where the table would have gone, the message follows, and the exit is 1.
int RunPredict(CliContext& c) {
  const DialogComputation& computation = StarPrediction();
  if (!CheckFieldNames(c, computation.fields)) return ExitUsage;
  FieldTexts texts;
  for (const auto& name : computation.fields) texts.set(name, c.args.field(name));
  computation.fillDefaults(texts);
  for (const auto& choice : computation.choices)
    if (ChoiceIndex(choice, texts.text(choice.name)) < 0)
      return UsageError(c, choice.name + " is " + choice.keywords[0] + " or " +
                               choice.keywords[1]);
  const bool filing = c.args.has("output");
  const std::string path = c.args.option("output");
  if (filing && !CheckAddedOutput(c.host, {}, OutputRole::Report, path)) return ExitFailed;
  DialogSession session = computation.start();
  const Outcome outcome = session.run(texts, c.host);
  if (outcome.kind == Outcome::Kind::BadField) return ExitFailed;
  const bool done = outcome.kind == Outcome::Kind::Done;
  if (!done && outcome.text.empty()) {
    c.host.message(outcome.message, MessageKind::Plain, {});
    return ExitFailed;
  }
  if (!filing) {
    c.host.showResults(computation.caption, outcome.text);
  } else {
    if (!WriteWholeFile(c.host.outputs(), path, outcome.text)) {
      c.host.message("Error in opening file " + path, MessageKind::Error, {});
      return ExitFailed;
    }
    if (done) c.out << path << '\n';
  }
  if (done) return ExitOk;
  // The rows before the change of day are the run's result, though it fails.
  if (filing) c.host.outputs().keepWritten();
  c.host.message(outcome.message, MessageKind::Plain, {});
  return ExitFailed;
}

const CliRegistrar predict{{
    "predict-star",
    "Pointing table (horizontal and vertical angles) for star observations",
    "Usage: trivanta-cli predict-star latd= Latm= Lats= NSgroup=N|S LongD= LongM= LongS=\n"
    "           EWGroup=E|W G0d= G0m= G0s= G2d= g2m= G2s= D0d= D0m= D0s= D2d= D2m= D2s=\n"
    "           th= tm= zd= zm= zs= IntBox=1|5|10|20|30 NumBox=5|10|20|30 [--output FILE]\n\n"
    "Predicts, from the start time th:tm (UT) and then every IntBox minutes for\n"
    "NumBox intervals, the clockwise angle from a line of approximate azimuth\n"
    "zd zm zs to the star, its vertical angle and its zenith angle. The observer is\n"
    "at latitude latd Latm Lats (N unless S) and longitude LongD LongM LongS (W\n"
    "unless E); the star's GHA (G0.. and G2..) and declination (D0.. and D2..)\n"
    "are those at 0h UT on the day and on the next day. A '-' before degrees makes\n"
    "an angle negative. IntBox and NumBox are 30 when not given. The table is\n"
    "written to FILE (replaced) with --output, else to standard output. A table\n"
    "that runs past 24h UT stops at the change of day: the rows before it are\n"
    "written all the same, and the exit code is 1.\n\n" +
        FieldList(StarPrediction().fields),
    {"output"},
    {},
    RunPredict,
    StarPrediction().fields,
    &StarPrediction(),
}};

}  // namespace
}  // namespace trv::cli
