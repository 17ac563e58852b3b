#include "traverse/forward/forward_courses.h"

#include <cmath>
#include <numbers>

#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace msg = forward_messages;

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A real from a field, the one number it holds within the field's domain;
// empty counts as 0. The field is the reader's line only while it is read, so
// that a later field's read error does not quote it.
std::optional<double> Real(Reader& reader, const std::string& field, const char* name) {
  if (Blank(field)) return 0.0;
  std::string text = field;
  reader.CurrentLine = field;
  const auto value = reader.ReadDouble(text);
  reader.CurrentLine.clear();
  const Domain& domain = DomainOf(ForwardCourseDomains(), name,
                                  DomainOf(ForwardSetupDomains(), name, Domain::Finite()));
  if (!value || WordCount(text) > 0 || !domain.accepts(*value)) return std::nullopt;
  return value;
}

// An angle from its three boxes within the domain of the first; a value out
// of it shows OutOfDomainMessage (a read error has shown its own message).
std::optional<double> Angle(Reader& reader, const FieldTexts& t, const char* d, const char* m,
                            const char* s, Host& host) {
  const auto angle = reader.AngleFromFields(t.text(d), t.text(m), t.text(s));
  if (!angle) return std::nullopt;
  if (!Domain::AnyAngle().accepts(*angle)) {
    host.message(OutOfDomainMessage(d, Domain::AnyAngle()));
    return std::nullopt;
  }
  return angle;
}

}  // namespace

const std::vector<FieldDomain>& ForwardSetupDomains() {
  static const std::vector<FieldDomain> fields = {
      {"X1", Domain::Finite()},   {"Y1", Domain::Finite()},    {"X2", Domain::Finite()},
      {"Y2", Domain::Finite()},   {"Zd", Domain::AnyAngle()},  {"Zm", Domain::AnglePart()},
      {"Zs", Domain::AnglePart()}};
  return fields;
}

const std::vector<FieldDomain>& ForwardCourseDomains() {
  static const std::vector<FieldDomain> fields = {
      {"D", Domain::NonNegative()},  {"A1d", Domain::AnyAngle()}, {"A1m", Domain::AnglePart()},
      {"A1s", Domain::AnglePart()},  {"Azd", Domain::AnyAngle()}, {"Azm", Domain::AnglePart()},
      {"Azs", Domain::AnglePart()},  {"Opt", Domain::Choice()}};
  return fields;
}

const std::vector<std::string>& ForwardSetupFields() {
  static const std::vector<std::string> names = FieldNamesOf(ForwardSetupDomains());
  return names;
}

const std::vector<std::string>& ForwardCourseFields() {
  static const std::vector<std::string> names = FieldNamesOf(ForwardCourseDomains());
  return names;
}

std::optional<ForwardStation> ReadForwardSetup(const FieldTexts& t, Host& host,
                                               std::string* badField) {
  Reader reader(host);
  const auto fail = [&](const char* field, const char* message) -> std::optional<ForwardStation> {
    if (message) host.message(message);
    if (badField) *badField = field;
    return std::nullopt;
  };
  ForwardStation s;
  const auto x = Real(reader, t.text("X1"), "X1");
  if (!x) return fail("X1", msg::kOccupied);
  const auto y = Real(reader, t.text("Y1"), "Y1");
  if (!y) return fail("Y1", msg::kOccupied);
  s.x = *x;
  s.y = *y;
  if (Blank(t.text("X2"))) {
    // A bad azimuth shows the dialog again (its read error was the message),
    // before any output file is asked for.
    const auto a = Angle(reader, t, "Zd", "Zm", "Zs", host);
    if (!a) return fail("Zd", nullptr);
    s.backAzimuth = *a;
    return s;
  }
  const auto x2 = Real(reader, t.text("X2"), "X2");
  if (!x2) return fail("X2", msg::kOccupied);
  if (Blank(t.text("Y2"))) return fail("Y2", msg::kEither);
  const auto y2 = Real(reader, t.text("Y2"), "Y2");
  if (!y2) return fail("Y2", msg::kOccupied);
  s.backAzimuth = Azimuth(*y2 - s.y, *x2 - s.x);
  return s;
}

Outcome ForwardCourses::enter(const FieldTexts& t, Host& host) {
  ++course_;
  next_.reset();
  Reader reader(host);
  if (Blank(t.text("D"))) {
    host.message(msg::kNoDistance);
    return Outcome::BadField("D");
  }
  const auto distance = Real(reader, t.text("D"), "D");
  if (!distance) {
    host.message(msg::kDistance);
    return Outcome::BadField("D");
  }
  const auto angle = Angle(reader, t, "A1d", "A1m", "A1s", host);
  if (!angle) return Outcome::BadField("A1d");
  double azimuth = station_.backAzimuth + *angle;
  if (!Blank(t.text("Azd")) || !Blank(t.text("Azm")) || !Blank(t.text("Azs"))) {
    const auto typed = Angle(reader, t, "Azd", "Azm", "Azs", host);
    if (!typed) return Outcome::BadField("Azd");
    azimuth = *typed;
  }
  const bool traverse = UpperCase(t.text("Opt")) == "TRAVERSE";
  const double sightedX = station_.x + *distance * std::sin(azimuth);
  const double sightedY = station_.y + *distance * std::cos(azimuth);
  next_ = station_;
  if (traverse) *next_ = {sightedX, sightedY, NormalizeAngle(azimuth + std::numbers::pi)};
  std::string text = ForwardCourseText(course_, *distance, *angle, azimuth, station_.x,
                                       station_.y, sightedX, sightedY);
  if (HoldsNotFinite(text)) {
    next_.reset();
    return Outcome::NoSolution(kNotFiniteMessage);
  }
  return Outcome::Done(std::move(text));
}

void ForwardCourses::accept() {
  if (next_) station_ = *next_;
  next_.reset();
}

std::string ForwardCourseText(int course, double distance, double angle, double azimuth,
                              double x, double y, double sightedX, double sightedY) {
  const auto pair = [](double a, double b) {
    return "(" + FormatNumber(0, 3, a) + "," + FormatNumber(0, 3, b) + ")";
  };
  const std::string end = "\r\n";
  return "     Course " + std::to_string(course) + " Data" + end +
         "            Distance: " + FormatNumber(0, 3, distance) + end +
         "               Angle: " + FormatDMS(0, 1, false, angle) + end +
         "             Azimuth: " + FormatDMS(0, 1, true, azimuth) + end + end +
         "     Occupied station coordinates: " + pair(x, y) + end +
         "      Sighted station coordinates: " + pair(sightedX, sightedY) + end + end;
}

}  // namespace trv
