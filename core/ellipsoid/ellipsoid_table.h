#pragma once
// The reference ellipsoids a geodetic computation can work on, in the order of
// the datum list every geodetic dialog shows. The list text and the name that
// reports print differ in several rows; each is kept exactly as surveyors know
// it from that list. Row 26 ("Manual Entry") is the user's own ellipsoid.

#include <string>
#include <vector>

#include "core/state/app_state.h"

namespace trv {

inline constexpr int kBuiltInEllipsoids = 26;  // datum indices 0..25
inline constexpr int kUserDatum = 26;          // "Manual Entry"
inline constexpr int kDatumGrs80 = 0;
inline constexpr int kDatumWgs84 = 1;

struct EllipsoidRow {
  const char* listText;  // the datum list entry
  const char* name;      // what reports print
  double a;              // semi-major axis, metres
  double inverseF;       // denominator of the flattening (0 when defined by b)
  double b;              // semi-minor axis, metres, for rows defined by a and b
};

// Rows 0..25.
const EllipsoidRow& EllipsoidTableRow(int index);

// The 27 datum list texts, "GRS 80" .. "Airy 1830", "Manual Entry".
const std::vector<std::string>& DatumListTexts();

// The ellipsoid of a built-in row and the name reports print; index 0..25.
NamedEllipsoid BuiltInEllipsoid(int index);

}  // namespace trv
