#pragma once
// The defining constants of one projection zone, by kind of projection, as the
// projection formulas read them. Angles are radians, longitudes positive east;
// false origins are metres.

#include <variant>

namespace trv {

enum class ProjectionKind { None, TransverseMercator, Lambert, ObliqueMercator };

struct TransverseMercatorParams {
  double centralMeridian = 0;
  double scale = 1;  // k0 on the central meridian
  double originLatitude = 0;
  double falseEasting = 0;
  double falseNorthing = 0;
};

// Lambert conformal conic with two standard parallels (equal for a tangent cone).
struct LambertParams {
  double southernParallel = 0;
  double northernParallel = 0;
  double originLongitude = 0;  // the central meridian
  double originLatitude = 0;
  double falseEasting = 0;
  double falseNorthing = 0;
};

// Hotine oblique Mercator (Alaska zone 1). The formulas use that zone's
// published constants; only skewTangent and the false origin enter them, the
// rest describe the zone.
struct ObliqueMercatorParams {
  double skewTangent = 0;  // tan of the skew axis' azimuth (-3/4)
  double scale = 1;        // on the skew axis
  double centreLongitude = 0;
  double centreLatitude = 0;
  double falseEasting = 0;
  double falseNorthing = 0;
};

// A zone of one kind, or none; the alternatives follow ProjectionKind's order.
struct ZoneParams {
  std::variant<std::monostate, TransverseMercatorParams, LambertParams, ObliqueMercatorParams>
      params;

  ZoneParams() = default;
  ZoneParams(const TransverseMercatorParams& p) : params(p) {}
  ZoneParams(const LambertParams& p) : params(p) {}
  ZoneParams(const ObliqueMercatorParams& p) : params(p) {}

  ProjectionKind kind() const { return static_cast<ProjectionKind>(params.index()); }
  bool isTM() const { return kind() == ProjectionKind::TransverseMercator; }
  bool isLambert() const { return kind() == ProjectionKind::Lambert; }

  // The constants of the kind asked for; nullptr for a zone of another kind.
  const TransverseMercatorParams* tm() const {
    return std::get_if<TransverseMercatorParams>(&params);
  }
  const LambertParams* lambert() const { return std::get_if<LambertParams>(&params); }
  const ObliqueMercatorParams* oblique() const {
    return std::get_if<ObliqueMercatorParams>(&params);
  }
};

}  // namespace trv
