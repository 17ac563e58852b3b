#include "geodesy/projection/user_projection.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr double kRightAngle = kPi / 2;

bool ValidLatitude(double lat) { return std::isfinite(lat) && std::abs(lat) <= kRightAngle; }
bool ValidParallel(double lat) { return std::isfinite(lat) && std::abs(lat) < kRightAngle; }

// A cone needs parallels that are not mirror images across the equator.
bool ValidParallelPair(double south, double north) {
  return ValidParallel(north) && south + north != 0.0;
}

bool IsSound(const ZoneParams& z) {
  for (double v : z.field)
    if (!std::isfinite(v)) return false;
  if (z.isTM()) return z.field[1] > 0 && ValidLatitude(z.field[3]);
  if (z.isLambert())
    return ValidParallel(z.field[0]) && ValidParallelPair(z.field[0], z.field[1]) &&
           ValidParallel(z.field[3]);
  return false;
}

std::string Angle(double radians) { return FormatDMS(15, 0, false, radians); }

// Reads the boxes in the dialog's order; the first bad one shows its message.
class FieldReader {
 public:
  explicit FieldReader(Host& host) : host_(host), reader_(host, ReaderKind::Second) {}

  bool angle(const DmsText& t, double& out, bool (*valid)(double), const char* message) {
    const auto v = reader_.AngleFromFields(t.degrees, t.minutes, t.seconds);
    return check(v, out, valid, message);
  }
  bool number(const std::string& text, double& out, bool (*valid)(double), const char* message) {
    std::string working = text;
    const auto v = reader_.ReadDouble(working);
    return check(v, out, valid, message);
  }
  void fail(const char* message) { host_.message(message); }

 private:
  bool check(const std::optional<double>& v, double& out, bool (*valid)(double),
             const char* message) {
    if (!v || !valid(*v)) {
      host_.message(message);
      return false;
    }
    out = *v;
    return true;
  }
  Host& host_;
  Reader reader_;
};

bool Finite(double v) { return std::isfinite(v); }
bool Positive(double v) { return std::isfinite(v) && v > 0; }

constexpr const char* kBadEasting = "Please enter valid false easting for grid origin.";
constexpr const char* kBadNorthing = "Please enter valid false northing for grid origin.";
constexpr const char* kBadOriginLongitude = "Please enter valid longitude for grid origin.";
constexpr const char* kBadOriginLatitude = "Please enter valid latitude for grid origin.";

bool ReadTransverseMercator(FieldReader& r, const ProjectionFields& f, ZoneParams& z) {
  z.kind = ProjectionKind::TransverseMercator;
  auto& p = z.field;
  if (!r.angle(f.centralMeridian, p[0], Finite, kBadOriginLongitude)) return false;
  if (!r.number(f.scaleFactor, p[1], Positive,
                "Please enter valid scale factor for central meridian."))
    return false;
  p[2] = p[0];
  return r.angle(f.tmOriginLatitude, p[3], ValidLatitude, kBadOriginLatitude) &&
         r.number(f.tmFalseEasting, p[4], Finite, kBadEasting) &&
         r.number(f.tmFalseNorthing, p[5], Finite, kBadNorthing);
}

bool ReadLambert(FieldReader& r, const ProjectionFields& f, ZoneParams& z) {
  z.kind = ProjectionKind::Lambert;
  auto& p = z.field;
  if (!r.angle(f.southernParallel, p[0], ValidParallel,
               "Please enter valid latitude for southern standard parallel."))
    return false;
  constexpr const char* kBadNorth = "Please enter valid latitude for northern standard parallel.";
  if (!r.angle(f.northernParallel, p[1], Finite, kBadNorth)) return false;
  if (!ValidParallelPair(p[0], p[1])) {
    r.fail(kBadNorth);
    return false;
  }
  return r.angle(f.lcOriginLongitude, p[2], Finite, kBadOriginLongitude) &&
         r.angle(f.lcOriginLatitude, p[3], ValidParallel, kBadOriginLatitude) &&
         r.number(f.lcFalseEasting, p[4], Finite, kBadEasting) &&
         r.number(f.lcFalseNorthing, p[5], Finite, kBadNorthing);
}

std::string Scientific(double v) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 16);
  return PadLeft(std::string(buffer, result.ptr), ' ', 20);
}

}  // namespace

std::optional<ZoneParams> EnterProjection(Host& host, const ProjectionDialog& dialog) {
  ProjectionFields fields;
  for (;;) {
    const auto entered = dialog(fields);
    if (!entered) return std::nullopt;
    fields = *entered;
    FieldReader reader(host);
    ZoneParams zone;
    if (fields.kind == ProjectionFields::NoKind) {
      reader.fail("Please select a map projection type.");
      continue;
    }
    const bool ok = fields.kind == ProjectionFields::TransverseMercator
                        ? ReadTransverseMercator(reader, fields, zone)
                        : ReadLambert(reader, fields, zone);
    if (ok) return zone;
  }
}

std::string FormatMapSetting(const ZoneParams& zone) {
  std::string text = zone.isTM() ? "TM" : "LC";
  for (double v : zone.field) text += " " + Scientific(v);
  return text;
}

std::optional<ZoneParams> ParseMapSetting(const std::string& text) {
  std::istringstream words(text);
  std::string kind;
  if (!(words >> kind)) return std::nullopt;
  ZoneParams zone;
  zone.kind = kind == "TM" ? ProjectionKind::TransverseMercator : ProjectionKind::Lambert;
  for (double& v : zone.field) {
    std::string word;
    if (!(words >> word)) return std::nullopt;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, v);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  }
  std::string extra;
  if (words >> extra || !IsSound(zone)) return std::nullopt;
  return zone;
}

std::string UserProjectionParameters(const ZoneParams& z) {
  const std::string lb = kLineBreak;
  const auto& p = z.field;
  if (z.isTM())
    return "Projection parameters: " + lb + " Grid origin:  " + Angle(p[3]) + ",  " +
           Angle(p[2]) + " " + lb + " Scale factor: " + Str(p[1], 8, 6) + " " + lb +
           " false easting: " + FormatNumber(12, 3, p[4]) +
           ",   false northing: " + FormatNumber(12, 3, p[5]);
  return "Projection parameters: " + lb + " Grid origin: " + Angle(p[3]) + ", " + Angle(p[2]) +
         " " + lb + " Southern parallel: " + Angle(p[0]) + lb +
         " Northern parallel: " + Angle(p[1]) + lb + " False easting: " +
         FormatNumber(12, 3, p[4]) + ", False northing:" + FormatNumber(12, 3, p[5]);
}

std::string UserProjectionQuestion(const ZoneParams& z) {
  const std::string lb = kLineBreak;
  return UserProjectionParameters(z) + (z.isTM() ? " " + lb + " " + lb : " " + lb + lb) +
         " Are these ok?";
}

std::optional<ZoneParams> ObtainUserProjection(Host& host, const ProjectionDialog& dialog) {
  const std::string stored =
      host.readSetting(kUserProjectionGroup, kUserProjectionKey).value_or("");
  std::optional<ZoneParams> zone;
  if (stored.find_first_not_of(" \t") != std::string::npos) {
    zone = ParseMapSetting(stored);
    if (!zone) {
      host.message("Error in reading user-defined map projection parameters.");
      zone = EnterProjection(host, dialog);
      if (!zone) return std::nullopt;
      host.writeSetting(kUserProjectionGroup, kUserProjectionKey, FormatMapSetting(*zone));
    }
    if (host.ask(UserProjectionQuestion(*zone)) != Answer::No) return zone;
  }
  zone = EnterProjection(host, dialog);
  if (!zone) return std::nullopt;
  host.writeSetting(kUserProjectionGroup, kUserProjectionKey, FormatMapSetting(*zone));
  return zone;
}

}  // namespace trv
