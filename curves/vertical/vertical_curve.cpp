/*
 * Builds the text of vertical curve notes and runs the dialog that asks for them.
 * ReadVerticalCurve reads the two radio choices and then the fields in order. RunVerticalCurve
 * checks the report file, reads the fields, picks the equal or unequal notes and writes them. The
 * Notes helper accumulates CR LF lines and prints each row from its parabola's grade, rate and
 * offset x. Both tables run downward from the EVC: an EVC row when the EVC is not a full station,
 * then the full stations, then a BVC row when the lowest full station lies above the BVC.
 */
#include "curves/vertical/vertical_curve.h"

#include <cmath>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {

// Stations closer than this are the same station (the full-station tests).
constexpr double kSameStation = 0.001;

// Functions, not globals: the front ends read the description while their own
// statics are made, before this file's globals need exist.
const ChoiceField& TypeChoice() {
  static const ChoiceField choice{"TYPE", {"equal", "unequal"}};
  return choice;
}
const ChoiceField& UnitsChoice() {
  static const ChoiceField choice{"UNITS", {"english", "metric"}};
  return choice;
}

class Notes {
 public:
  explicit Notes(const VerticalCurve& c) : c_(c) {}

  void line(const std::string& s = {}) { text_ += s + "\r\n"; }
  std::string number(double v, int width = 0) const { return FormatNumber(width, c_.decimals, v); }
  std::string station(double s) const { return StationText(s, c_.decimals, c_.metric); }
  // Only positive grades get a "+" added: 1.5 prints as "+1.50%".
  static std::string grade(double g) { return (g > 0 ? "+" : "") + FormatNumber(0, 2, g) + "%"; }

  void header(const std::string& kind) {
    line(Centre(kind, ' ', 80));
    line(Centre(Replicate('~', static_cast<int>(kind.size())), ' ', 80));
    line(Centre(c_.title, ' ', 80));
    line();
    const std::string indent(29, ' ');
    line(indent + "  VPI Station = " + station(c_.vpiStation));
    line(indent + "VPI Elevation = " + number(c_.vpiElevation));
    line(indent + "           g1 = " + grade(c_.g1));
    line(indent + "           g2 = " + grade(c_.g2));
  }
  void bvcLines(double bvc, double eb) {
    const std::string indent(29, ' ');
    line(indent + "  BVC Station = " + station(bvc));
    line(indent + "BVC Elevation = " + Str(eb, 0, c_.decimals));
    line();
  }
  void tableHeader(const std::string& curvature) {
    line("       " + PadLeft("Station", ' ', 15) + PadLeft("x (Sta)", ' ', 12) +
         PadLeft("g1*x", ' ', 12) + PadLeft(curvature, ' ', 12) + PadLeft("Elevation", ' ', 15));
    rule();
  }
  void rule() { line("       " + Replicate('=', 66)); }
  // A row at station s, x stations into a parabola of grade g and rate r.
  void row(double s, double x, double g, double r, double elevation) {
    // The elevation is passed in because the second parabola of an unequal curve counts x from the
    // CVC, not from the BVC.
    line("       " + PadLeft(station(s), ' ', 15) + number(x, 12) + number(g * x, 12) +
         number(r / 2 * x * x, 12) + number(elevation, 15));
  }
  // The BVC row (when the last full station printed lies above it) and the closing rule.
  void close(bool bvcRow, double bvc, double eb) {
    if (bvcRow) {
      line("       " + PadLeft(station(bvc), ' ', 15) + PadLeft("0", ' ', 12) +
           PadLeft("0", ' ', 12) + PadLeft("0", ' ', 12) + number(eb, 15));
      rule();
    } else {
      rule();
    }
    line();
  }
  std::string text() const { return text_; }

 private:
  const VerticalCurve& c_;
  std::string text_;
};

// The last full station at or before s (floor, so that a curve reaching below
// station 0 gets no row beyond its ends).
double LastFullStation(double s, double interval) { return std::floor(s / interval) * interval; }

// The full stations from top down to the last one not below bottom.
int FullStationsDownTo(double top, double bottom, double interval) {
  // A top lying within kSameStation below the bottom still counts as one station.
  if (top < bottom - kSameStation) return 0;
  // With top 1300, bottom 1075 and interval 50: trunc(225.001/50) + 1 = 5 rows, from 1300 down to
  // 1100.
  return static_cast<int>(std::trunc((top - bottom + kSameStation) / interval)) + 1;
}

VerticalCurveNotes EqualTangentNotes(const VerticalCurve& c) {
  Notes n(c);
  const double L = c.length, vpi = c.vpiStation;
  // The curve is centred on the VPI: VPI 1250 and L 400 give BVC 1050 and EVC 1450.
  const double bvc = vpi - L / 2, evc = bvc + L;
  const double eb = c.vpiElevation - L * c.g1 / 200, ee = c.vpiElevation + L * c.g2 / 200;
  // lambda is the length in stations of 100, and r is the grade change per station: g1 = +2, g2 =
  // −2 and L = 400 give lambda 4 and r = −1.
  const double lambda = L / 100, r = (c.g2 - c.g1) / lambda;

  n.header("Equal Tangent Parabolic Curve");
  n.line(std::string(29, ' ') + "       Length = " + n.number(L));
  n.bvcLines(bvc, eb);
  n.tableHeader("r/2*x*x");
  const double p = LastFullStation(evc, c.interval);
  // The EVC gets its own row only when it misses a full station; otherwise the loop prints it.
  if (std::fabs(p - evc) > kSameStation) n.row(evc, lambda, c.g1, r, ee);
  const int count = FullStationsDownTo(p, bvc, c.interval);
  for (int i = 0; i < count; ++i) {
    const double s = p - i * c.interval, x = (s - bvc) / 100;
    n.row(s, x, c.g1, r, eb + c.g1 * x + r / 2 * x * x);
  }
  const double last = p - (count - 1) * c.interval;
  // When no full-station rows were printed, or the lowest one lies above the BVC, the BVC gets its
  // own row.
  n.close(count == 0 || last > bvc + kSameStation, bvc, eb);

  VerticalCurveNotes notes;
  if (c.g1 == c.g2) {
    notes.equalGrades = true;
  } else {
    // xt is where the grade g1 + r·x reaches zero. Continuing the example, xt = 2·4/4 = 2, which
    // is station 1250, and et = eb − 2 + 4 = eb + 2, a maximum.
    const double xt = c.g1 * lambda / (c.g1 - c.g2);
    if (xt >= 0 && xt < lambda) {
      const double et = r / 2 * xt * xt + c.g1 * xt + eb;
      // With g1 = 0 the turning point is the BVC itself, so et equals eb and no line is printed.
      if (et != eb) {
        n.line(std::string(10, ' ') + (et > eb ? "Maximum" : "Minimum") + " elevation = " +
               n.number(et) + " @ station " + n.station(bvc + 100 * xt));
        n.line();
        n.line();
      }
    }
  }
  notes.text = n.text();
  return notes;
}

VerticalCurveNotes UnequalTangentNotes(const VerticalCurve& c) {
  Notes n(c);
  const double L1 = c.length, L2 = c.secondTangent, L = L1 + L2, vpi = c.vpiStation;
  const double bvc = vpi - L1, evc = vpi + L2;
  const double eb = c.vpiElevation - c.g1 * L1 / 100, ee = c.vpiElevation + c.g2 * L2 / 100;
  // The chord joining the mid-points of the tangents carries the CVC.
  const double h1 = c.vpiElevation - c.g1 * L1 / 200, h2 = c.vpiElevation + c.g2 * L2 / 200;
  // The mid-points lie L1/2 before and L2/2 after the VPI, so the chord spans L/2; multiplying by
  // 100 gives percent.
  const double gc = (h2 - h1) * 100 / (L / 2);
  // The CVC lies on the chord directly below the VPI, L1/2 past the first mid-point.
  const double ec = h1 + gc * L1 / 200;
  // Each parabola has its own rate over its own length: g1 to gc on the first, gc to g2 on the
  // second.
  const double lambda1 = L1 / 100, r1 = (gc - c.g1) / lambda1;
  const double lambda2 = L2 / 100, r2 = (c.g2 - gc) / lambda2;

  n.header("Unequal Tangent Parabolic Curve");
  n.line(std::string(29, ' ') + "First tangent = " + n.number(L1));
  n.line(std::string(28, ' ') + "Second tangent = " + n.number(L2));
  n.bvcLines(bvc, eb);
  n.tableHeader("r/2*x\xB2");

  const double p = LastFullStation(evc, c.interval);
  if (std::fabs(p - evc) > kSameStation) n.row(evc, lambda2, gc, r2, ee);
  const int second = FullStationsDownTo(p, vpi, c.interval);
  for (int i = 0; i < second; ++i) {
    // x counts from the VPI, where the second parabola starts at elevation ec.
    const double s = p - i * c.interval, x = (s - vpi) / 100;
    n.row(s, x, gc, r2, ec + gc * x + r2 / 2 * x * x);
  }
  n.line("       CVC");

  const double q = LastFullStation(vpi, c.interval);
  // A VPI on a full station was already printed by the second loop at x ≈ 0. It is not repeated,
  // and the first parabola starts one interval lower.
  const bool vpiIsFull = std::fabs(q - vpi) <= kSameStation;
  // Otherwise the CVC row is printed as the end of the first parabola, at x = lambda1 and
  // elevation ec.
  if (!vpiIsFull) n.row(vpi, lambda1, c.g1, r1, ec);
  const double top = vpiIsFull ? q - c.interval : q;
  const int first = FullStationsDownTo(top, bvc, c.interval);
  for (int i = 0; i < first; ++i) {
    const double s = top - i * c.interval, x = (s - bvc) / 100;
    n.row(s, x, c.g1, r1, eb + c.g1 * x + r1 / 2 * x * x);
  }
  // The last station printed: the lowest full station, else the CVC itself.
  const double last = first > 0 ? top - (first - 1) * c.interval : vpi;
  n.close(last > bvc + kSameStation, bvc, eb);
  // Unequal notes never set equalGrades.
  return {n.text(), false};
}

}  // namespace

VerticalCurveNotes VerticalCurveNotesText(const VerticalCurve& curve) {
  return curve.unequal ? UnequalTangentNotes(curve) : EqualTangentNotes(curve);
}

const DialogComputation& VerticalCurveComputation() {
  // A function-local static, built once on the first call.
  static const DialogComputation description{
      .caption = "Vertical Curve Note Computations",
      .helpTopic = 30,
      .fields = {"TITLE", "TYPE", "L", "L2", "VPI", "SI", "G1", "G2", "ELEV", "UNITS"},
      .domains = {{"TITLE", Domain::Text()}, {"TYPE", Domain::Choice()},
                  {"L", Domain::Positive()}, {"L2", Domain::Positive()},
                  {"VPI", Domain::Finite()}, {"SI", Domain::StationInterval()},
                  {"G1", Domain::Finite()}, {"G2", Domain::Finite()},
                  {"ELEV", Domain::Finite()}, {"UNITS", Domain::Choice()}},
      .choices = {TypeChoice(), UnitsChoice()},
      .filesResults = false,
      .start = {}};  // the notes go to a report: see RunVerticalCurve
  return description;
}

std::optional<VerticalCurve> ReadVerticalCurve(const FieldTexts& texts, Host& host,
                                               std::string& badField) {
  VerticalCurve c;
  c.title = texts.text("TITLE");
  // A negative index means the text matches neither choice; TYPE is reported before UNITS.
  const int type = ChoiceIndex(TypeChoice(), texts.text("TYPE"));
  const int units = ChoiceIndex(UnitsChoice(), texts.text("UNITS"));
  if (type < 0 || units < 0) {
    badField = type < 0 ? "TYPE" : "UNITS";
    host.message(type < 0 ? "TYPE is equal or unequal." : "UNITS is english or metric.");
    return std::nullopt;
  }
  c.unequal = type == 1;
  c.metric = units == 1;

  Reader reader(host);
  FieldSequence f(reader, host, VerticalCurveComputation().domains);
  const EmptyField empty = EmptyField::ReadError;
  const std::string lengthMessage =
      c.unequal ? "Please re-enter L1 distance." : "Please re-enter length of curve.";
  // The lengths, VPI station, interval, elevation and L2 raise c.decimals; the grades do not.
  c.length = f.real(texts.text("L"), "L", lengthMessage, empty, &c.decimals);
  // Read as the notes write it: hundreds (metric thousands) "+" remainder.
  c.vpiStation = ReadStationField(f, reader, texts.text("VPI"), c.metric, "VPI",
                                  "Please re-enter VPI.", &c.decimals);
  const std::string intervalMessage = "Please re-enter stationing distance.";
  c.interval = f.real(texts.text("SI"), "SI", intervalMessage, empty, &c.decimals);
  const std::string gradeMessage = "Please re-enter entering grade in percent slope.";
  c.g1 = f.real(texts.text("G1"), "G1", gradeMessage, empty);
  c.g2 = f.real(texts.text("G2"), "G2", gradeMessage, empty);
  c.vpiElevation = f.real(texts.text("ELEV"), "ELEV", "Please re-enter the elevation of the VPI.",
                          empty, &c.decimals);
  if (c.unequal) {
    const std::string message = "Please re-enter L2 Distance.";
    // L2 is read only for unequal curves; otherwise secondTangent stays 0, and the row check below
    // uses L alone.
    c.secondTangent = f.real(texts.text("L2"), "L2", message, empty, &c.decimals);
  }
  // More rows than the interval's cap are a mistyped interval, not a curve's notes.
  if (f.ok() && !Domain::StationInterval().rowsOver(c.length + c.secondTangent, c.interval))
    f.reject("SI", intervalMessage);
  if (!f.ok()) {
    badField = f.failedField();
    return std::nullopt;
  }
  return c;
}

std::string VerticalCurveReportName(const std::string& name) {
  // Only the file name is searched, so a dot in a folder name still gets ".OUT" added.
  return ExtractFileName(name).find('.') == std::string::npos ? name + ".OUT" : name;
}

Outcome RunVerticalCurve(const FieldTexts& texts, Host& host, const std::string& reportPath) {
  // The report path is checked before any field is read, so a refused file shows no field
  // messages.
  if (!CheckRunFiles(host, RunFiles().addOutput(OutputRole::Report, reportPath)))
    return Outcome::BadField({});  // the refusal is out already
  std::string badField;
  const auto curve = ReadVerticalCurve(texts, host, badField);
  if (!curve) return Outcome::BadField(badField);
  const VerticalCurveNotes notes = VerticalCurveNotesText(*curve);
  if (!WriteWholeFile(host.outputs(), reportPath, notes.text))
    return Outcome::NoSolution("Error in writing output file.");
  // The notes are written first; the equal-grades message follows only a successful write.
  if (notes.equalGrades) host.message("Sorry, there was a computational error.");
  return Outcome::Done(reportPath);
}

}  // namespace trv
