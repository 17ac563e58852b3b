/*
 * Turns a transverse Mercator or Lambert conformal conic projection typed by the user into
 * ZoneParams, stores it as settings text and reads it back. EnterProjection runs the dialog in a
 * loop. It reads the boxes through FieldReader in dialog order, so the first bad box shows its
 * message and the dialog reopens with the user's entries. FormatMapSetting and ParseMapSetting
 * share the six-slot MapNumbers layout, and parsing applies the same soundness checks as entry.
 * ObtainUserProjection ties these together: it reads the setting and asks the user to confirm it,
 * or falls back to the dialog and stores the result.
 */
#include "geodesy/projection/user_projection.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "core/numeric/geometry.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr double kRightAngle = kPi / 2;

// Latitudes may reach a pole (plus or minus pi/2 inclusive), while standard parallels and the
// Lambert origin latitude must lie strictly between the poles.
bool ValidLatitude(double lat) { return std::isfinite(lat) && std::abs(lat) <= kRightAngle; }
bool ValidParallel(double lat) { return std::isfinite(lat) && std::abs(lat) < kRightAngle; }

// A cone needs parallels that are not mirror images across the equator.
bool ValidParallelPair(double south, double north) {
  // Only the northern parallel's range is checked here; callers check the southern one first.
  // Example: 30 S and 30 N sum to zero and are refused, while 30 N and 30 N pass.
  return ValidParallel(north) && south + north != 0.0;
}

bool IsSound(const TransverseMercatorParams& p) {
  return p.scale > 0 && ValidLatitude(p.originLatitude);
}

bool IsSound(const LambertParams& p) {
  return ValidParallel(p.southernParallel) &&
         ValidParallelPair(p.southernParallel, p.northernParallel) &&
         ValidParallel(p.originLatitude);
}

std::string Angle(double radians) { return FormatDMS(15, 0, false, radians); }

// Reads the boxes in the dialog's order; the first bad one shows its message.
class FieldReader {
 public:
  explicit FieldReader(Host& host) : host_(host), reader_(host, ReaderKind::Second) {}

  // On failure out keeps its old value and the message has already been shown to the user.
  bool angle(const DmsText& t, double& out, bool (*valid)(double), const char* message) {
    const auto v = reader_.AngleFromFields(t.degrees, t.minutes, t.seconds);
    return check(v, out, valid, message);
  }
  bool number(const std::string& text, double& out, bool (*valid)(double), const char* message) {
    // ReadDouble gets a copy, so the box text in the fields stays as typed whatever the reader
    // does with its argument.
    std::string working = text;
    const auto v = reader_.ReadDouble(working);
    return check(v, out, valid, message);
  }
  void fail(const char* message) { host_.message(message); }

 private:
  bool check(const std::optional<double>& v, double& out, bool (*valid)(double),
             const char* message) {
    // Unreadable text and a readable but invalid value are refused the same way, with the same
    // message.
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

// Boxes are read in dialog order and the first failure returns at once, so each pass shows at most
// one message; z is assigned only after every box is accepted.
bool ReadTransverseMercator(FieldReader& r, const ProjectionFields& f, ZoneParams& z) {
  TransverseMercatorParams p;
  if (!r.angle(f.centralMeridian, p.centralMeridian, Finite, kBadOriginLongitude)) return false;
  if (!r.number(f.scaleFactor, p.scale, Positive,
                "Please enter valid scale factor for central meridian."))
    return false;
  if (!r.angle(f.tmOriginLatitude, p.originLatitude, ValidLatitude, kBadOriginLatitude) ||
      !r.number(f.tmFalseEasting, p.falseEasting, Finite, kBadEasting) ||
      !r.number(f.tmFalseNorthing, p.falseNorthing, Finite, kBadNorthing))
    return false;
  z = p;
  return true;
}

bool ReadLambert(FieldReader& r, const ProjectionFields& f, ZoneParams& z) {
  LambertParams p;
  if (!r.angle(f.southernParallel, p.southernParallel, ValidParallel,
               "Please enter valid latitude for southern standard parallel."))
    return false;
  constexpr const char* kBadNorth = "Please enter valid latitude for northern standard parallel.";
  // The northern parallel is first read with only a finiteness check, so that a pole or a mirror
  // of the southern parallel is caught by ValidParallelPair and reported under the northern
  // message.
  if (!r.angle(f.northernParallel, p.northernParallel, Finite, kBadNorth)) return false;
  if (!ValidParallelPair(p.southernParallel, p.northernParallel)) {
    r.fail(kBadNorth);
    return false;
  }
  if (!r.angle(f.lcOriginLongitude, p.originLongitude, Finite, kBadOriginLongitude) ||
      !r.angle(f.lcOriginLatitude, p.originLatitude, ValidParallel, kBadOriginLatitude) ||
      !r.number(f.lcFalseEasting, p.falseEasting, Finite, kBadEasting) ||
      !r.number(f.lcFalseNorthing, p.falseNorthing, Finite, kBadNorthing))
    return false;
  z = p;
  return true;
}

// std::to_chars in scientific form with precision 16 gives the same text as printf's %.16e, which
// is then padded on the left to 20 columns.
std::string Scientific(double v) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 16);
  return PadLeft(std::string(buffer, result.ptr), ' ', 20);
}

// The "Map" text: the kind word and six numbers. A transverse Mercator
// projection writes its central meridian twice (third number), as stored
// texts always have it; reading takes the first.
using MapNumbers = std::array<double, 6>;

// Slot order follows the layout documented in the header; a zone that is neither kind writes six
// zeros.
MapNumbers MapNumbersOf(const ZoneParams& zone) {
  if (const auto* p = zone.tm())
    return {p->centralMeridian, p->scale, p->centralMeridian, p->originLatitude,
            p->falseEasting, p->falseNorthing};
  if (const auto* p = zone.lambert())
    return {p->southernParallel, p->northernParallel, p->originLongitude, p->originLatitude,
            p->falseEasting, p->falseNorthing};
  return {};
}

// Infinite or NaN values, which from_chars can accept as text, are refused before any constants
// are built.
std::optional<ZoneParams> ZoneOfMapNumbers(bool tm, const MapNumbers& n) {
  for (double v : n)
    if (!std::isfinite(v)) return std::nullopt;
  if (tm) {
    // For transverse Mercator the third slot, a repeat of the central meridian, is skipped.
    const TransverseMercatorParams p{n[0], n[1], n[3], n[4], n[5]};
    if (!IsSound(p)) return std::nullopt;
    return p;
  }
  const LambertParams p{n[0], n[1], n[2], n[3], n[4], n[5]};
  if (!IsSound(p)) return std::nullopt;
  return p;
}

}  // namespace

std::optional<ZoneParams> EnterProjection(Host& host, const ProjectionDialog& dialog) {
  ProjectionFields fields;
  // fields persists across passes, so a refused entry reopens the dialog with everything the user
  // typed; only a close other than OK ends the loop without a zone.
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
    // Any chosen kind other than transverse Mercator is read from the Lambert panel.
    const bool ok = fields.kind == ProjectionFields::TransverseMercator
                        ? ReadTransverseMercator(reader, fields, zone)
                        : ReadLambert(reader, fields, zone);
    if (ok) return zone;
  }
}

std::string FormatMapSetting(const ZoneParams& zone) {
  std::string text = zone.isTM() ? "TM" : "LC";
  // Each number follows a single space and its own left padding, so a TM zone reads as TM and then
  // six numbers, with the central meridian first and third.
  for (double v : MapNumbersOf(zone)) text += " " + Scientific(v);
  return text;
}

std::optional<ZoneParams> ParseMapSetting(const std::string& text) {
  std::istringstream words(text);
  std::string kind;
  // Words may be separated by any whitespace; exactly one kind word and six numbers are accepted,
  // and a seventh word refuses the whole text.
  if (!(words >> kind)) return std::nullopt;
  MapNumbers numbers{};
  for (double& v : numbers) {
    std::string word;
    if (!(words >> word)) return std::nullopt;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, v);
    // from_chars must consume the whole word, so text such as 1.5x fails instead of yielding its
    // numeric prefix.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  }
  std::string extra;
  if (words >> extra) return std::nullopt;
  // Only the exact word TM selects transverse Mercator; any other kind word builds Lambert
  // constants, which then face the Lambert soundness checks.
  return ZoneOfMapNumbers(kind == "TM", numbers);
}

std::string UserProjectionParameters(const ZoneParams& z) {
  const std::string lb = kLineBreak;
  if (const auto* p = z.tm())
    return "Projection parameters: " + lb + " Grid origin:  " + Angle(p->originLatitude) + ",  " +
           Angle(p->centralMeridian) + " " + lb + " Scale factor: " + Str(p->scale, 8, 6) + " " +
           lb + " false easting: " + FormatNumber(12, 3, p->falseEasting) +
           ",   false northing: " + FormatNumber(12, 3, p->falseNorthing);
  // A zone that is neither kind is shown with default-constructed Lambert constants.
  const LambertParams p = z.lambert() ? *z.lambert() : LambertParams{};
  return "Projection parameters: " + lb + " Grid origin: " + Angle(p.originLatitude) + ", " +
         Angle(p.originLongitude) + " " + lb + " Southern parallel: " + Angle(p.southernParallel) +
         lb + " Northern parallel: " + Angle(p.northernParallel) + lb + " False easting: " +
         FormatNumber(12, 3, p.falseEasting) + ", False northing:" +
         FormatNumber(12, 3, p.falseNorthing);
}

std::string UserProjectionQuestion(const ZoneParams& z) {
  const std::string lb = kLineBreak;
  // Both kinds leave one blank line before the question; the transverse Mercator text only adds a
  // space on that blank line.
  return UserProjectionParameters(z) + (z.isTM() ? " " + lb + " " + lb : " " + lb + lb) +
         " Are these ok?";
}

std::optional<ZoneParams> ObtainUserProjection(Host& host, const ProjectionDialog& dialog) {
  const std::string stored =
      host.readSetting(kUserProjectionGroup, kUserProjectionKey).value_or("");
  std::optional<ZoneParams> zone;
  // A missing or all-blank setting goes straight to the dialog without any message.
  if (stored.find_first_not_of(" \t") != std::string::npos) {
    zone = ParseMapSetting(stored);
    // An unreadable stored text is replaced by a fresh entry, written at once, and that entry is
    // still put to the user for confirmation.
    if (!zone) {
      host.message("Error in reading user-defined map projection parameters.");
      zone = EnterProjection(host, dialog);
      if (!zone) return std::nullopt;
      host.writeSetting(kUserProjectionGroup, kUserProjectionKey, FormatMapSetting(*zone));
    }
    // Any answer other than No accepts the zone; No falls through to a new entry that overwrites
    // the stored text.
    if (host.ask(UserProjectionQuestion(*zone)) != Answer::No) return zone;
  }
  zone = EnterProjection(host, dialog);
  // Cancelling here leaves whatever was stored before untouched.
  if (!zone) return std::nullopt;
  host.writeSetting(kUserProjectionGroup, kUserProjectionKey, FormatMapSetting(*zone));
  return zone;
}

}  // namespace trv
