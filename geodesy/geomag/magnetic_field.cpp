/*
 * Implements the geomagnetic field dialog through Steps, in three stages. Parse reads the named
 * fields into an Input, Solve evaluates the field at the date and one year later, and Compose
 * formats the report. A Memory passed to Parse holds the last model read and its path, so ModelOf
 * rereads the file only when the path changes. A model that cannot be had travels as Input.failure
 * into Result.failure instead of through the field sequence. Angles stay in radians throughout,
 * and elevation stays in metres until Solve turns it into km.
 */
#include "geodesy/geomag/magnetic_field.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/computation/dialog_steps.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "core/text/number_grammar.h"
#include "geodesy/geomag/field_synthesis.h"
#include "geodesy/geomag/model_list.h"

namespace trv {

namespace {

struct Fields {
  std::string file;
  std::string latD, latM, latS, ns;
  std::string lonD, lonM, lonS, ew;
  std::string elevation;
  std::string year, month, day;
};

// Each entry ties a dialog field name to its Fields member and the domain it is checked against;
// FieldNames and FieldDomains take the dialog's lists from this one table.
constexpr NamedField<Fields> kFields[] = {
    {"COEFFICIENTS", &Fields::file, Domain::Text()}, {"LATD", &Fields::latD, Domain::Latitude()},
    {"LATM", &Fields::latM, Domain::AnglePart()}, {"LATS", &Fields::latS, Domain::AnglePart()},
    {"NS", &Fields::ns, Domain::Choice()}, {"LOND", &Fields::lonD, Domain::AnyAngle()},
    {"LONM", &Fields::lonM, Domain::AnglePart()}, {"LONS", &Fields::lonS, Domain::AnglePart()},
    {"EW", &Fields::ew, Domain::Choice()}, {"ELEV", &Fields::elevation, Domain::Finite()},
    {"YEAR", &Fields::year, Domain::Count(1, 9999)},
    {"MONTH", &Fields::month, Domain::Count(1, 12)}, {"DAY", &Fields::day, Domain::Count(1, 31)}};

// The model read in this run, and its file.
struct Memory {
  std::string path;
  std::optional<GeomagModel> model;
};

// When failure is non-empty, Parse returns at once and leaves every other member unset.
struct Input {
  std::string failure;  // the model could not be had
  GeomagModel model;
  double latitude = 0, longitude = 0;  // radians, north and east positive
  double elevation = 0;                // metres
  int year = 0, month = 0, day = 0;
};

struct Result : ComputeStatus {
  MagneticElements now, change;
};

// The text must be exactly one letter in either case, so "South" is not 'S' and leaves the
// latitude north.
bool Is(const std::string& text, char letter) {
  return text.size() == 1 && std::toupper(static_cast<unsigned char>(text[0])) == letter;
}

// The model of the file, read unless it is the one read last; "" or why not.
std::string ModelOf(const std::string& path, Memory& memory) {
  // Existence is checked on every call, even for a remembered model, so a file removed since the
  // last run fails here.
  if (!FileExists(path)) return "File " + path + " does not exist. Please reload software.";
  if (path == memory.path && memory.model) return {};
  // Memory is cleared before loading, so a failed load cannot leave the old model paired with a
  // path.
  memory = {};
  ModelLoad load = LoadModel(path);
  if (!load.ok()) return load.failure;
  // The path is stored only together with a model that loaded.
  memory = {path, std::move(load.model)};
  return {};
}

// A number with a fraction is rejected under the same message as unreadable text. Once the
// sequence has failed the result is 0, which is why later checks test sequence.ok() first.
int WholeField(FieldSequence& sequence, const std::string& text, const char* name,
               const std::string& message) {
  const double value = sequence.real(text, name, message, EmptyField::Message);
  if (sequence.ok() && value != std::trunc(value)) sequence.reject(name, message);
  return sequence.ok() ? static_cast<int>(value) : 0;
}

Input Parse(const Fields& f, FieldSequence& sequence, Memory& memory) {
  Input in;
  in.failure = ModelOf(f.file, memory);
  if (!in.failure.empty()) return in;
  in.model = *memory.model;

  const std::string latMessage = "Please re-enter station's latitude.";
  in.latitude = sequence.angle(f.latD, f.latM, f.latS, "LATD", latMessage);
  // The magnitude is tested before the NS sign is applied, so 90°0'1" fails whether north or
  // south.
  if (sequence.ok() && std::abs(in.latitude) > std::numbers::pi / 2)
    sequence.reject("LATD", latMessage);
  if (Is(f.ns, 'S')) in.latitude = -in.latitude;
  in.longitude = sequence.angle(f.lonD, f.lonM, f.lonS, "LOND",
                                "Please re-enter station's longitude.");
  if (Is(f.ew, 'W')) in.longitude = -in.longitude;
  in.elevation = sequence.real(f.elevation, "ELEV", "Please re-enter station's elevation.",
                               EmptyField::ReadError);

  in.year = WholeField(sequence, f.year, "YEAR", "Please select a year.");
  // A month that is a whole number outside the year has its own message.
  std::string month = f.month;
  // The trimmed copy only chooses the message. Text that is a whole number, such as "13", gets the
  // first message and anything else the second; WholeField still reads the untrimmed f.month.
  TrimLeftSet(month, Delimiters);
  TrimRightSet(month, Delimiters);
  in.month = WholeField(sequence, f.month, "MONTH",
                        detail::ParseInteger(month) ? "Incorrect month entered, contact vendor."
                                                    : "Please select a month.");
  in.day = WholeField(sequence, f.day, "DAY", "Please select a day.");
  // DaysInMonth gives 0 for a month outside 1..12, so any day is then refused as well. 29 February
  // passes only in a leap year.
  if (sequence.ok() && (in.day < 1 || in.day > DaysInMonth(in.year, in.month)))
    sequence.reject("DAY", "Please select a day.");
  return in;
}

Result Solve(const Input& in) {
  Result r;
  if (!in.failure.empty()) {
    r.failure = in.failure;
    return r;
  }
  // 1 March and 29 February give the same t, so both dates yield the same field.
  const double t = DecimalYear(in.year, in.month, in.day);
  if (!WithinLifeSpan(in.model, t)) {
    r.failure = LifeSpanMessage(in.model);
    return r;
  }
  // The elevation in metres is used directly as height above the ellipsoid, and FieldSynthesis
  // takes it in km.
  const double heightKm = in.elevation / 1000;
  r.now = FieldSynthesis(in.model, in.latitude, in.longitude, heightKm, t);
  // The second synthesis at t + 1 is not tested against the life span, so a date in the model's
  // last year still gets its annual change.
  r.change = AnnualChange(r.now, FieldSynthesis(in.model, in.latitude, in.longitude, heightKm, t + 1));
  return r;
}

// The value and its yearly change are both rounded to whole nT in columns 7 wide.
std::string Component(const char* label, double value, double change) {
  return std::string(label) + FormatNumber(7, 0, value) + " nT           " +
         FormatNumber(7, 0, change) + " nT\r\n";
}

// "  83.2° N            1 min/yr N": an angle and its yearly change in minutes.
std::string AngleLine(const char* label, double angle, double change, const char* positive,
                      const char* negative) {
  // The change is shown in arc minutes: 0.001 rad per year is 0.0573°, about 3.4 minutes, printed
  // "3". Each magnitude takes the letter of its own sign, so a west declination growing eastward
  // reads "W … E".
  const double degrees = angle * 180 / std::numbers::pi;
  const double minutes = change * 180 / std::numbers::pi * 60;
  return std::string(label) + FormatNumber(7, 1, std::abs(degrees)) + "\xB0 " +
         (angle >= 0 ? positive : negative) + std::string(12, ' ') +
         FormatNumber(6, 0, std::abs(minutes)) + " min/yr " +
         (change >= 0 ? positive : negative) + "\r\n";
}

// Every line ends in "\r\n". Signed latitude and longitude are printed as a magnitude and a
// letter, and the date as month/day/year.
std::string Compose(const Input& in, const Result& r) {
  const MagneticElements& e = r.now;
  const MagneticElements& d = r.change;
  std::string text;
  text += "     Magnetic Model: " + in.model.name + "\r\n";
  text += "      LATITUDE = " + FormatDMS(0, 0, false, std::abs(in.latitude)) + " " +
          (in.latitude < 0 ? "S" : "N") + "\r\n";
  text += "     LONGITUDE = " + FormatDMS(0, 0, false, std::abs(in.longitude)) + " " +
          (in.longitude < 0 ? "W" : "E") + "\r\n";
  text += "      ALTITUDE = " + FormatNumber(0, 2, in.elevation) + " meters\r\n";
  text += "          DATE = " + IntStr(in.month, 2) + "/" + IntStr(in.day, 2) + "/" +
          IntStr(in.year) + "\r\n\r\n";
  text += "     MAIN FIELD COMPONENTS           ANNUAL CHANGE\r\n";
  text += "     ---------------------           -------------\r\n";
  text += Component("      TI  = ", e.f, d.f);
  text += Component("      Hi  = ", e.h, d.h);
  text += Component("      X   = ", e.x, d.x);
  text += Component("      Y   = ", e.y, d.y);
  text += Component("      Z   = ", e.z, d.z);
  text += AngleLine("      DIP = ", e.inclination, d.inclination, "N", "S");
  text += AngleLine("      DEC = ", e.declination, d.declination, "E", "W") + "\r\n";
  text += "     Note: nT is symbolic for nanoTeslas.\r\n";
  return text;
}

}  // namespace

// The description is built once, on the first call, and the same object is returned to every later
// caller.
const DialogComputation& MagneticField() {
  static const DialogComputation description{
      .caption = "Magnetic Field Calculations", .helpTopic = 69, .fileHeading = true,
      .recordEnd = "\r\n", .fields = FieldNames(kFields), .domains = FieldDomains(kFields),
      .start = Steps<Memory>(kFields, Parse, Solve, Compose)};
  return description;
}

}  // namespace trv
