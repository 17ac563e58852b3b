#pragma once
// The constants of one projection zone, as the projection formulas read them.
//
//   field  transverse Mercator     Lambert conformal conic    oblique Mercator (Alaska 1)
//   0      central meridian        southern std. parallel     tan of skew azimuth (-0.75)
//   1      scale factor k0         northern std. parallel     0.9999
//   2      central meridian        central meridian           centre longitude
//   3      latitude of origin      latitude of origin         centre latitude
//   4      false easting (m)       false easting (m)          false easting (m)
//   5      false northing (m)      false northing (m)         false northing (m)
//
// Angles are radians, longitudes positive east.

#include <array>

namespace trv {

enum class ProjectionKind { None, TransverseMercator, Lambert, ObliqueMercator };

struct ZoneParams {
  std::array<double, 6> field{};
  ProjectionKind kind = ProjectionKind::None;

  bool isTM() const { return kind == ProjectionKind::TransverseMercator; }
  bool isLambert() const { return kind == ProjectionKind::Lambert; }
  double falseEasting() const { return field[4]; }
  double falseNorthing() const { return field[5]; }
};

}  // namespace trv
