#include "astro/prediction/star_prediction.h"

#include <algorithm>
#include <cmath>

#include "astro/shared/clock_text.h"
#include "core/computation/dialog_steps.h"
#include "core/numeric/geometry.h"
#include "core/text/format.h"

namespace trv {

namespace {

struct Fields {
  std::string latd, latm, lats, ns, longd, longm, longs, ew;
  std::string g0d, g0m, g0s, g2d, g2m, g2s;
  std::string d0d, d0m, d0s, d2d, d2m, d2s;
  std::string th, tm, zd, zm, zs, interval, count;
};

constexpr NamedField<Fields> kFields[] = {
    {"latd", &Fields::latd, Domain::Latitude()}, {"Latm", &Fields::latm, Domain::AnglePart()},
    {"Lats", &Fields::lats, Domain::AnglePart()}, {"NSgroup", &Fields::ns, Domain::Choice()},
    {"LongD", &Fields::longd, Domain::AnyAngle()}, {"LongM", &Fields::longm, Domain::AnglePart()},
    {"LongS", &Fields::longs, Domain::AnglePart()}, {"EWGroup", &Fields::ew, Domain::Choice()},
    {"G0d", &Fields::g0d, Domain::AnyAngle()}, {"G0m", &Fields::g0m, Domain::AnglePart()},
    {"G0s", &Fields::g0s, Domain::AnglePart()}, {"G2d", &Fields::g2d, Domain::AnyAngle()},
    {"g2m", &Fields::g2m, Domain::AnglePart()}, {"G2s", &Fields::g2s, Domain::AnglePart()},
    {"D0d", &Fields::d0d, Domain::AngleWithin(-90, 90)}, {"D0m", &Fields::d0m, Domain::AnglePart()},
    {"D0s", &Fields::d0s, Domain::AnglePart()}, {"D2d", &Fields::d2d, Domain::AngleWithin(-90, 90)},
    {"D2m", &Fields::d2m, Domain::AnglePart()}, {"D2s", &Fields::d2s, Domain::AnglePart()},
    {"th", &Fields::th, Domain::Count(0, 23)}, {"tm", &Fields::tm, Domain::Count(0, 59)},
    {"zd", &Fields::zd, Domain::AnyAngle()}, {"zm", &Fields::zm, Domain::AnglePart()},
    {"zs", &Fields::zs, Domain::AnglePart()}, {"IntBox", &Fields::interval, Domain::Count(1, 30)},
    {"NumBox", &Fields::count, Domain::Count(5, 30)}};

// Functions, not globals: the command line registers its commands before
// this file's globals are certain to exist.
const ChoiceField& NorthSouth() {
  static const ChoiceField choice{"NSgroup", {"N", "S"}};
  return choice;
}
const ChoiceField& EastWest() {
  static const ChoiceField choice{"EWGroup", {"E", "W"}};
  return choice;
}

constexpr const char* kDayChange = "Change of day encountered.\rSeparate file into two files by day.";

// A combo box's choice: its leading number, empty for none (the fallback).
int ListedNumber(FieldSequence& f, const std::string& text, const char* name,
                 std::initializer_list<int> allowed, int fallback, const std::string& message) {
  if (text.find_first_not_of(' ') == std::string::npos) return fallback;
  const double v = f.real(text.substr(0, text.find(' ', text.find_first_not_of(' '))), name,
                          message, EmptyField::Message);
  const int n = static_cast<int>(v);
  if (!f.ok()) return fallback;
  if (n != v || std::find(allowed.begin(), allowed.end(), n) == allowed.end()) {
    f.reject(name, message);
    return fallback;
  }
  return n;
}

PredictionInput Parse(const Fields& fl, FieldSequence& f) {
  PredictionInput in;
  in.latitude = f.angle(fl.latd, fl.latm, fl.lats, "latd", "Please re-enter station's latitude.");
  if (ChoiceIndex(NorthSouth(), fl.ns) == 1) in.latitude = -in.latitude;
  in.longitude =
      f.angle(fl.longd, fl.longm, fl.longs, "LongD", "Please re-enter station's longitude.");
  if (ChoiceIndex(EastWest(), fl.ew) == 1) in.longitude = -in.longitude;
  in.ephemeris.gha0 = f.angle(fl.g0d, fl.g0m, fl.g0s, "G0d", "Please re-enter GHA at 0 hours.");
  in.ephemeris.gha24 = f.angle(fl.g2d, fl.g2m, fl.g2s, "G2d", "Please re-enter GHA at 24 hours.");
  in.ephemeris.dec0 =
      f.angle(fl.d0d, fl.d0m, fl.d0s, "D0d", "Please re-enter declination at 0 hours.");
  in.ephemeris.dec24 =
      f.angle(fl.d2d, fl.d2m, fl.d2s, "D2d", "Please re-enter declination at 24 hours.");
  const char* timeMessage = "Error in reading starting time. Please re-enter.";
  const double h = f.real(fl.th, "th", timeMessage, EmptyField::Zero);
  const double m = f.real(fl.tm, "tm", timeMessage, EmptyField::Zero);
  if (f.ok() && (h != std::floor(h) || m != std::floor(m) || h < 0 || m < 0 || m >= 60))
    f.reject("th", timeMessage);
  in.startHours = h + m / 60;
  in.lineAzimuth = f.angle(fl.zd, fl.zm, fl.zs, "zd", "Please re-enter azimuth of line.");
  in.intervalMinutes = ListedNumber(f, fl.interval, "IntBox", {1, 5, 10, 20, 30}, 30,
                                    "Please choose an interval of 1, 5, 10, 20 or 30 minutes.");
  in.intervals = ListedNumber(f, fl.count, "NumBox", {5, 10, 20, 30}, 30,
                              "Please choose 5, 10, 20 or 30 intervals.");
  return in;
}

std::string Compose(const PredictionInput& in, const PredictionResult& r) {
  return PredictionReport(in, r);
}

void FillDefaults(Fields& fields) {
  if (fields.ew.empty()) fields.ew = "W";
}

}  // namespace

PredictionResult PredictStar(const PredictionInput& in) {
  PredictionResult r;
  for (int k = 0; k <= in.intervals; ++k) {
    // Whole minutes from the start, so the 24:00 row is exactly 24 h.
    const double t = (in.startHours * 60 + k * in.intervalMinutes) / 60;
    if (t > 24) {
      r.failure = kDayChange;
      r.field = "th";
      r.stoppedShort = true;
      return r;
    }
    const double lha = ReduceTurn(GhaAt(in.ephemeris, t) + in.longitude);
    const double dec = StarDeclinationAt(in.ephemeris, t);
    PredictionRow row;
    row.hours = t;
    row.clockwise = ReduceTurn(HourAngleAzimuth(in.latitude, lha, dec) - in.lineAzimuth);
    row.altitude = HourAngleAltitude(in.latitude, lha, dec);
    r.rows.push_back(row);
  }
  return r;
}

std::string PredictionReport(const PredictionInput& in, const PredictionResult& r) {
  std::string t;
  auto line = [&t](const std::string& text = {}) { t += text + "\r\n"; };
  line(Centre("Star Position Estimates", ' ', 80));
  line("Observer's Position:  Lat = " + FormatDMS(0, 1, false, in.latitude) + "     Long = " +
       FormatDMS(0, 1, false, in.longitude));
  line();
  line(std::string(9, ' ') + "GHA of Star at 0h UT: " + FormatDMS(0, 2, false, in.ephemeris.gha0));
  line(std::string(8, ' ') + "GHA of Star at 24h UT: " +
       FormatDMS(0, 2, false, in.ephemeris.gha24));
  line();
  line(" Declination of Star at 0h UT: " + FormatDMS(0, 2, false, in.ephemeris.dec0));
  line("Declination of Star at 24h UT: " + FormatDMS(0, 2, false, in.ephemeris.dec24));
  line();
  line(PadLeft("Time", ' ', 8) + PadLeft("Clockwise Angle", ' ', 19) +
       PadLeft("Vertical Angle", ' ', 18) + PadLeft("Zenith Angle", ' ', 19));
  line(Replicate('-', 80));
  for (const PredictionRow& row : r.rows)
    line(" " + ClockText(row.hours) + " " + FormatDMS(17, 1, true, row.clockwise) +
         FormatDMS(17, 1, false, row.altitude) + FormatDMS(19, 1, false, kPi / 2 - row.altitude));
  if (r.stoppedShort) return t;  // the file is closed at the change of day
  line();
  line();
  line("Approximate azimuth of line: " + FormatDMS(0, 0, true, in.lineAzimuth));
  return t;
}

const DialogComputation& StarPrediction() {
  static const DialogComputation description{
      .caption = "Prediction of Position",
      .helpTopic = 22,
      .fileHeading = false,
      .recordEnd = "",
      .fields = FieldNames(kFields), .domains = FieldDomains(kFields),
      .choices = {NorthSouth(), EastWest()},
      .filesResults = false,
      .start = Steps(kFields, Parse, PredictStar, Compose),
      .fillDefaults = Defaults(kFields, FillDefaults)};
  return description;
}

}  // namespace trv
